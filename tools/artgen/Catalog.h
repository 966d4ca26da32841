// The table of every picture og_artgen makes: stand-alone files (written by
// name, PNG or JPEG by extension) and sprite sheets (a JSON ".plist" plus its
// page) holding named frames. Asset groups register drawers here; nothing is
// drawn until the writer asks.
// Required for: the asset groups, the atlas writer, main.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art {

// Draws a picture into a w x h box whose top-left corner is the origin.
using Draw = std::function<void(cairo_t* cr, double w, double h)>;

struct Picture {
    std::string name;
    int w = 0, h = 0;
    Draw draw;
};

struct Sheet {
    std::string plist;  // e.g. "Bubble/GameBubble.plist"
    std::string page;   // e.g. "Bubble/GameBubble.png"; ".jpg" pages are JPEG
    std::vector<Picture> frames;
};

class Catalog {
public:
    // A later registration of the same name replaces the earlier one.
    void file(const std::string& name, int w, int h, Draw draw);
    // Declares a sheet; the page defaults to the plist name with ".png".
    void sheet(const std::string& plist, const std::string& page = "");
    // Adds a frame to a sheet (declaring the sheet when needed).
    void frame(const std::string& plist, const std::string& name, int w, int h, Draw draw);
    // Both a frame of the shared bubble sheet and a file at the top level: the
    // game creates some of these pictures by file and some by frame name.
    void frameAndFile(const std::string& name, int w, int h, const Draw& draw);

    bool hasFile(const std::string& name) const { return files_.count(name) > 0; }
    bool hasSheet(const std::string& plist) const { return sheets_.count(plist) > 0; }
    bool hasFrame(const std::string& name) const;
    const std::map<std::string, Picture>& files() const { return files_; }
    const std::map<std::string, Sheet>& sheets() const { return sheets_; }
    // Every generated name: files, sheet descriptions, pages and frame names, sorted.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Picture> files_;
    std::map<std::string, Sheet> sheets_;
};

inline constexpr const char* kBubbleSheet = "Bubble/GameBubble.plist";

}  // namespace art
