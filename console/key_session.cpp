// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/key_session.h"

#include <cerrno>
#include <istream>
#include <new>
#include <ostream>

#include "console/json.h"
#include "console/system_reason.h"
#include "engine/keys.h"
#include "numtext/decimal_separator.h"
#include "numtext/utf8.h"
#include "runtime/fault_path.h"

namespace marbeto {
namespace {

// Turns script lines into key presses and commands on a recording window, and reports the state
// after each. RunKeyScript reads the lines and hands each to AnswerLine, which calls Apply and
// then writes StateJson's object for an applied line or a message for a refused one; ignored lines
// give nothing. One session lasts for the whole script, so a key acts on the state that the lines
// before it left.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

const char* DialogTypeName(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return "warning";
    case TMsgDlgType::mtError: return "error";
    case TMsgDlgType::mtInformation: return "information";
    }
    return "error";
}

void AppendField(std::string& out, const char* name)
{
    out += ",\"";
    out += name;
    out += "\":";
}

constexpr std::size_t kQuotedCharacters = 80;

// The line as a JSON string, cut after kQuotedCharacters characters with its length in bytes
// told, so that a huge line gives a short message.
std::string Quoted(std::string_view line)
{
    std::size_t cut = 0;
    // Counts characters but moves by their byte length, so the cut does not split a UTF-8
    // character. A line of 200 ASCII letters gives the first 80 and then "... (a line of 200
    // bytes)".
    for (std::size_t characters = 0; cut < line.size() && characters < kQuotedCharacters; ++characters)
        cut += FirstCharLength(line.substr(cut));
    std::string quoted;
    json::AppendString(quoted, line.substr(0, cut));
    if (cut < line.size()) quoted += "... (a line of " + std::to_string(line.size()) + " bytes)";
    return quoted;
}

}  // namespace

KeySession::Line KeySession::Apply(std::string_view line)
{
    // An empty line counts as blank, so front() is only reached with at least one character.
    if (IsBlank(line) || line.front() == '#') return Line::Ignored;
    // The dialog and the error belong to one line, so the last line's are dropped before this one
    // runs; an ignored line leaves them in place.
    window_.ForgetDialog();
    lastError_.reset();
    if (const auto command = ApplyCommand(line)) return *command;

    const Key* key = FindKeyByCaption(line);
    if (key == nullptr) return Line::Unknown;
    // A key whose operation fails still counts as applied: its error text is kept for StateJson
    // rather than returned.
    DispatchOperation([&] { Press(*key, window_); },
                      [&](std::string text) { lastError_ = std::move(text); });
    return Line::Applied;
}

std::optional<KeySession::Line> KeySession::ApplyCommand(std::string_view line)
{
    if (line == "type") {
        window_.SetDisplayText("");
        return Line::Applied;
    }
    if (line.starts_with("type ")) {
        window_.SetDisplayText(std::string(line.substr(5)));
        return Line::Applied;
    }
    if (line == "sep" || line.starts_with("sep ")) {
        // substr throws when its start is past the end. "sep" alone has 3 characters, so the start
        // is 3 and the separator empty; "sep ," starts at 4 and gives ",".
        const std::string_view separator = line.substr(std::min<std::size_t>(4, line.size()));
        if (!IsUsableSeparator(separator)) return Line::BadSeparator;
        SetDecimalSeparator(separator);
        return Line::Applied;
    }
    return std::nullopt;
}

std::string KeySession::StateJson(std::string_view line) const
{
    std::string out = "{\"key\":";
    json::AppendString(out, line);
    AppendField(out, "display");
    json::AppendString(out, window_.GetDisplayText());
    AppendField(out, "indicator");
    json::AppendString(out, window_.MemoryIndicator());
    AppendField(out, "acumulador");
    // Bits in hex keep the exact value: two states that differ only in the last bit also differ
    // here.
    out += '"' + json::HexBits(window_.Acumulador) + '"';
    AppendField(out, "memoria");
    out += '"' + json::HexBits(window_.Memoria) + '"';
    AppendField(out, "marcaCero");
    out += window_.MarcaCero ? "true" : "false";
    AppendField(out, "nuevaEntrada");
    out += window_.NuevaEntrada ? "true" : "false";
    AppendField(out, "op");
    out += std::to_string(window_.OperacionPendiente);
    AppendField(out, "dialog");
    if (const auto& dialog = window_.LastDialog()) {
        out += "{\"text\":";
        json::AppendString(out, dialog->text);
        out += ",\"type\":\"";
        out += DialogTypeName(dialog->type);
        out += "\"}";
    } else {
        out += "null";
    }
    AppendField(out, "error");
    if (lastError_)
        json::AppendString(out, *lastError_);
    else
        out += "null";
    out += '}';
    return out;
}

namespace {

// Answers one applied line; the exit status when the run ends there.
std::optional<int> AnswerLine(KeySession& session, const std::string& line, long number, std::ostream& out,
                              std::ostream& err)
{
    switch (session.Apply(line)) {
    case KeySession::Line::Ignored:
        return std::nullopt;
    case KeySession::Line::Applied:
        // The flush makes a failed write show now, at this line, and lets a program on the other
        // end of a pipe read each answer before it sends the next item.
        out << session.StateJson(line) << '\n' << std::flush;
        if (out) return std::nullopt;
        err << "marbeto-keys: cannot write standard output" << SystemReason(errno) << "; stopped at line " << number
            << '\n';
        return 1;
    case KeySession::Line::Unknown:
        err << "marbeto-keys: line " << number << ": unknown key or command " << Quoted(line) << '\n';
        return 2;
    case KeySession::Line::BadSeparator:
        err << "marbeto-keys: line " << number << ": " << Quoted(line)
            << ": sep takes exactly one character, other than a digit, \"+\", \"-\", \"E\", \"e\" or a blank\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace

int RunKeyScript(std::istream& in, std::ostream& out, std::ostream& err)
{
    // A failed read throws, so that memory running out inside getline is told apart from it.
    in.exceptions(std::ios::badbit);
    KeySession session;
    std::string line;
    long number = 1;
    try {
        // Ignored lines are counted too, so the number in a message is the line's place in the
        // input.
        for (; std::getline(in, line); ++number) {
            // getline removes only the LF, so a CR LF line end leaves a CR that would spoil the
            // caption lookup. Just one is removed.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (const auto status = AnswerLine(session, line, number, out, err)) return *status;
        }
    } catch (const std::bad_alloc&) {
        err << "marbeto-keys: out of memory at line " << number << '\n';
        return 1;
    } catch (const std::ios_base::failure&) {
        err << "marbeto-keys: cannot read standard input" << SystemReason(errno) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace marbeto
