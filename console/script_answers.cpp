// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the console's answers and its messages for lines it cannot take.
#include "console/script_answers.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>

#include "console/json.h"
#include "console/system_reason.h"
#include "numtext/utf8.h"

namespace marbeto {
namespace {

// Runs a key script: RunKeyScript reads the lines and hands them to AnswerLine, which applies them
// to one KeySession and writes the state after an applied line as a JSON object. The session lasts
// the whole run, so an answer also shows what earlier lines did. Ignored lines write nothing. An
// unknown line or a refused separator ends the run with status 2, a failed read or write or a lack
// of memory with 1, the end of input with 0.
const char* DialogTypeName(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return "warning";
    case TMsgDlgType::mtError: return "error";
    case TMsgDlgType::mtInformation: return "information";
    }
    // A value outside the three cases is told as an error, so the JSON still gets a type.
    return "error";
}

void AppendField(std::string& out, const char* name)
{
    // The comma comes first, so a field must already be there; StateJson writes "key" itself
    // before the first call. The name goes in unescaped.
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
    // Steps by whole characters, so the cut cannot split one: 79 letters and a four-byte emoji are
    // cut at byte 83.
    for (std::size_t characters = 0; cut < line.size() && characters < kQuotedCharacters; ++characters)
        cut += FirstCharLength(line.substr(cut));
    std::string quoted;
    json::AppendString(quoted, line.substr(0, cut));
    // A line of exactly 80 characters leaves cut at its size and gets no note.
    if (cut < line.size()) quoted += "... (a line of " + std::to_string(line.size()) + " bytes)";
    return quoted;
}

}  // namespace

std::string StateJson(const KeySession& session, std::string_view line)
{
    const RecordingWindow& window = session.Window();
    std::string out = "{\"key\":";
    json::AppendString(out, line);
    AppendField(out, "display");
    json::AppendString(out, window.GetDisplayText());
    AppendField(out, "indicator");
    json::AppendString(out, window.MemoryIndicator());
    AppendField(out, "acumulador");
    // The bits give the double exactly, where decimal text could round it: 12 is 4028000000000000.
    out += '"' + json::HexBits(window.Acumulador) + '"';
    AppendField(out, "memoria");
    out += '"' + json::HexBits(window.Memoria) + '"';
    AppendField(out, "marcaCero");
    out += window.MarcaCero ? "true" : "false";
    AppendField(out, "nuevaEntrada");
    out += window.NuevaEntrada ? "true" : "false";
    AppendField(out, "op");
    out += std::to_string(window.OperacionPendiente);
    AppendField(out, "dialog");
    if (const auto& dialog = window.LastDialog()) {
        out += "{\"text\":";
        json::AppendString(out, dialog->text);
        out += ",\"type\":\"";
        out += DialogTypeName(dialog->type);
        out += "\"}";
    } else {
        out += "null";
    }
    AppendField(out, "error");
    if (const auto& error = session.LastError())
        json::AppendString(out, *error);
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
        // The flush brings a write error into the stream's state before the test below, and passes
        // the answer on before the next line is read.
        out << StateJson(session, line) << '\n' << std::flush;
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

int CannotRead(std::ostream& err)
{
    err << "marbeto-keys: cannot read standard input" << SystemReason(errno) << '\n';
    return 1;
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
        for (; std::getline(in, line); ++number) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (const auto status = AnswerLine(session, line, number, out, err)) return *status;
        }
    } catch (const std::bad_alloc&) {
        err << "marbeto-keys: out of memory at line " << number << '\n';
        return 1;
    } catch (const std::ios_base::failure&) {
        return CannotRead(err);
    }
    // libc++ ends std::cin at a failed read as at the end of the input: only the C stream it
    // reads through keeps the failure.
    if (&in == &std::cin && std::ferror(stdin)) return CannotRead(err);
    return 0;
}

}  // namespace marbeto
