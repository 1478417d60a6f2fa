// Who makes the program and where to find it: the About box, the Credits box
// and the help web page all read these.
#pragma once

#include <QtGlobal>

namespace productinfo {

// The maker's web site.
inline constexpr char makerSite[] = "https://quillora.example.org";

// The help page on the maker's site.
inline constexpr char helpWebPage[] = "https://quillora.example.org/index.php/home";

// One line about the program and its maker, shown as written in every language.
inline constexpr char aboutDescription[] = "A video converter and preparation tool made by the Quillora project.";

// The name shown by Credits; it is translated with the window's texts.
inline constexpr char creditsName[] = QT_TRANSLATE_NOOP("VideoConverter", "The Quillora project");

} // namespace productinfo
