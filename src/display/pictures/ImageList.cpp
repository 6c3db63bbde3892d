// SPDX-License-Identifier: MIT
#include "display/pictures/ImageList.h"

#include "display/core/DisplayError.h"

#include <algorithm>

namespace display {

ImageList::ImageList(std::vector<Picture> pictures)
    : m_pictures(std::move(pictures))
{
}

ImageList ImageList::fromResources(const std::string &prefix, int count, const std::string &suffix)
{
    std::vector<Picture> pictures;
    // A zero or negative count reserves nothing and skips the loop, so the result is an empty
    // list.
    pictures.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int k = 1; k <= count; ++k)
        pictures.push_back(Picture::fromResource(prefix + std::to_string(k) + suffix));
    return ImageList(std::move(pictures));
}

const Picture &ImageList::item(int k) const
{
    // Item k is stored at k - 1, so item(1) is the first picture. An empty list rejects every k.
    if (k < 1 || k > count())
        throw DisplayError("there is no picture " + std::to_string(k) + " in an image list of " + std::to_string(count()));
    return m_pictures[static_cast<size_t>(k - 1)];
}

ImageListArray::ImageListArray(std::vector<ImageList> lists)
    : m_lists(std::move(lists))
{
}

const ImageList &ImageListArray::operator()(int n) const
{
    // Unlike an image list, the array is indexed from 0 directly.
    if (n < 0 || n >= size())
        throw DisplayError("there is no image list " + std::to_string(n));
    return m_lists[static_cast<size_t>(n)];
}

} // namespace display
