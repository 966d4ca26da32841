/*
 * Looks up the title's layout and then each decoration picture, and answers false at the first one
 * that FileUtils cannot find.
 */
#include "src/sim/TitleFiles.h"

#include <string>

#include "engine/res/FileUtils.h"
#include "src/app/StartLayer.h"

namespace sim {

bool titleFilesPresent() {
    const eng::FileUtils& files = eng::FileUtils::getInstance();
    if (!files.isFileExist(StartLayer::kLayoutFile)) return false;
    for (const std::string& picture : StartLayer::decorationPictures())
        if (!files.isFileExist(picture)) return false;
    return true;
}

}  // namespace sim
