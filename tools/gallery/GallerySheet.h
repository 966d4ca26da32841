// One page of thumbnails, each labelled with its file's name, so a change to
// the look can be reviewed at a glance.
// Required for: og_gallery_sheet.
#pragma once

#include <string>
#include <vector>

namespace gallery {

// Writes the pictures in `paths` (PNG files) as a grid of thumbnails to
// `out`; false when a picture cannot be read or the page cannot be written.
bool writeSheet(const std::vector<std::string>& paths, const std::string& out);

}  // namespace gallery
