// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the floor for the page's start-up: an HTML page with the same controls at the same places,
// read from the control table (two edit boxes, 41 keys, three frames, the label, a two-menu bar),
// whose keys answer by adding their caption to the display, with no WebAssembly; a service
// worker (worker.js) keeps it offline as the page is kept.

#include <fstream>
#include <string>
#include <string_view>

#include "controls/controls.h"
#include "web/html_text.h"

namespace {

std::string Escaped(std::string_view text) { return marbeto::EscapedForHtml(text); }

// A menu caption without its access letter's "&".
std::string WithoutAccessMark(std::string_view caption)
{
    std::string out;
    for (const char c : caption)
        if (c != '&') out += c;
    return out;
}

void WriteControl(std::ostream& out, const marbeto::Control& row)
{
    const marbeto::Bounds& b = row.bounds;
    out << "<div class=\"c\" style=\"left:" << b.left << "px;top:" << b.top << "px";
    if (row.kind != marbeto::ControlKind::Label) out << ";width:" << b.width << "px;height:" << b.height << "px";
    out << "\">";
    const std::string name = Escaped(marbeto::AccessibleName(row));
    switch (row.kind) {
    case marbeto::ControlKind::Key:
        out << "<button type=\"button\" aria-label=\"" << name << "\">" << Escaped(marbeto::Caption(row)) << "</button>";
        break;
    case marbeto::ControlKind::Edit:
        out << "<input id=\"" << row.name << "\" aria-label=\"" << name << "\" value=\"" << Escaped(row.text) << "\">";
        break;
    case marbeto::ControlKind::Group:
        out << "<fieldset aria-label=\"" << name << "\"></fieldset>";
        break;
    case marbeto::ControlKind::Label:
        out << "<span class=\"beta\">" << Escaped(row.text) << "</span>";
        break;
    }
    out << "</div>\n";
}

void WriteMenuBar(std::ostream& out)
{
    out << "<nav role=\"menubar\">";
    bool open = false;
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries()) {
        if (entry.menu.empty()) {
            if (open) out << "</div>";
            out << "<button type=\"button\" role=\"menuitem\" aria-haspopup=\"menu\">"
                << Escaped(WithoutAccessMark(entry.caption)) << "</button><div role=\"menu\" hidden>";
            open = true;
        } else if (entry.caption == "-") {
            out << "<hr>";
        } else {
            out << "<button type=\"button\" role=\"menuitem\">" << Escaped(WithoutAccessMark(entry.caption)) << "</button>";
        }
    }
    if (open) out << "</div>";
    out << "</nav>\n";
}

constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Marbeto, la página mínima</title>
<style>
body{margin:0;font:11px sans-serif}
#client{position:relative;width:364px;height:380px}
.c{position:absolute}
.c>*{box-sizing:border-box;width:100%;height:100%;margin:0;font:inherit}
.c>input{font-size:19px}
.beta{font-weight:bold;font-size:16px;color:red}
fieldset{border:1px inset}
</style>
</head>
<body>
)";

constexpr std::string_view kTail = R"(<script>
const display = document.getElementById("Pantalla");
document.getElementById("client").addEventListener("click", event => {
  const key = event.target.closest("button");
  if (key) display.value += key.textContent;
});
navigator.serviceWorker?.register("worker.js");
</script>
</body>
</html>
)";

}  // namespace

// least_page FILE: writes the page into FILE.
int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    std::ofstream out(argv[1], std::ios::binary);
    out << kHead;
    WriteMenuBar(out);
    out << "<main id=\"client\">\n";
    for (const marbeto::Control& row : marbeto::Controls()) WriteControl(out, row);
    out << "</main>\n" << kTail;
    out.close();
    return out ? 0 : 1;
}
