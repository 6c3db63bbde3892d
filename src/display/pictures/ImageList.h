// SPDX-License-Identifier: MIT
#pragma once

#include "display/pictures/Picture.h"

#include <string>
#include <vector>

namespace display {

// An image list: pictures numbered from 1 to Count, each in its own size.
class ImageList
{
public:
    ImageList() = default;
    explicit ImageList(std::vector<Picture> pictures);

    // Loads the frames <prefix>1<suffix>, <prefix>2<suffix>, ... up to
    // `count`, e.g. (":/sprites/set2/", 9, ".bmp"). Raises DisplayError
    // when one is missing.
    static ImageList fromResources(const std::string &prefix, int count, const std::string &suffix);

    int count() const { return static_cast<int>(m_pictures.size()); }
    // Item k, counted from 1; DisplayError outside 1..count().
    const Picture &item(int k) const;

private:
    std::vector<Picture> m_pictures;
};

// Image lists numbered from 0: iList(n).
class ImageListArray
{
public:
    ImageListArray() = default;
    explicit ImageListArray(std::vector<ImageList> lists);

    int size() const { return static_cast<int>(m_lists.size()); }
    // The list with index n; DisplayError if there is none.
    const ImageList &operator()(int n) const;

private:
    std::vector<ImageList> m_lists;
};

} // namespace display
