// SPDX-License-Identifier: MIT
// The menu reads one resource name for its backdrop; which picture that
// gives follows the default QLocale at the moment it is read, as the
// program's start-up sets it to the player's language.
#include "AssetPaths.h"
#include "CaseNames.h"
#include "DefaultLocale.h"
#include "PixelStats.h"
#include "display/Picture.h"

#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace {

using casenames::PrintTo;

// The backdrop as committed in the assets folder: "" for the English one.
QImage committedBackdrop(const std::string &language)
{
    const std::string file = language.empty() ? "pictures/backdrop.bmp" : assets::backdropFile(language);
    QImageReader reader(QString::fromStdString(HOPSEL_ASSETS_DIR "/" + file), "bmp");
    return display::Picture(reader.read()).image();
}

struct LocaleCase
{
    const char *name;
    const char *locale;
    const char *backdrop; // the language of the backdrop shown, "" for English
};

// Regional variants take their language's backdrop; the C locale and every
// language without a backdrop of its own take the English one.
const LocaleCase LocaleCases[] = {
    {"German", "de_DE", "de"},    {"AustrianGerman", "de_AT", "de"}, {"French", "fr_FR", "fr"},
    {"CanadianFrench", "fr_CA", "fr"}, {"Spanish", "es_ES", "es"},   {"MexicanSpanish", "es_MX", "es"},
    {"C", "C", ""},               {"AmericanEnglish", "en_US", ""},  {"Portuguese", "pt_BR", ""},
    {"Italian", "it_IT", ""},
};

class BackdropOfLanguage : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(BackdropOfLanguage, IsTheCommittedPictureOfThatLanguage)
{
    const LocaleCase &c = GetParam();
    const QImage expected = committedBackdrop(c.backdrop);
    ASSERT_FALSE(expected.isNull()) << "backdrop of '" << c.backdrop << "' missing in the assets folder";
    QImage shown;
    {
        const DefaultLocale chosen{QLocale(QString::fromLatin1(c.locale))};
        shown = display::Picture::fromResource(assets::MenuBackdrop).image();
    }
    EXPECT_TRUE(shown == expected) << c.locale << " does not show the backdrop of '" << c.backdrop << "'";
}

INSTANTIATE_TEST_SUITE_P(Locales, BackdropOfLanguage, ::testing::ValuesIn(LocaleCases), casenames::byName);

// Each translated backdrop is its own picture, stored as the English one
// is: 8 bits a pixel, uncompressed, for the fastest read before the menu
// shows.
TEST(TranslatedBackdrops, DifferFromTheEnglishAndAreStoredPlain)
{
    const QImage english = committedBackdrop("");
    for (const char *language : assets::BackdropLanguages) {
        const DefaultLocale chosen{QLocale(QString::fromLatin1(language))};
        const pixelstats::BitmapHeader header =
            pixelstats::bitmapHeader(pixelstats::resourceBytes(assets::MenuBackdrop));
        EXPECT_EQ(header.bitsPerPixel, 8) << language;
        EXPECT_EQ(header.compression, 0) << language;
        EXPECT_FALSE(display::Picture::fromResource(assets::MenuBackdrop).image() == english) << language;
    }
}

} // namespace
