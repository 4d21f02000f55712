/*
 * Sorts the text a run showed into one of the endings, and checks the files a run left for whole
 * lines, for the names they give one another and for equality with expected bytes. endingOf strips
 * the text in a fixed order, first refused-answer lines, then the closing standard error lines, so
 * that the banner or the report is left as the last line to judge. The file checks return their
 * findings as sentences, an empty list meaning no fault, and pass quoted names and bytes through
 * escaped. No state is kept between calls.
 */
#include "reliability/run_endings.h"

#include <algorithm>
#include <cstdio>
#include <regex>

namespace vexil {

namespace {

// Splits at '\n' only: "a\n\nb" gives "a", "" and "b", while a final '\n' adds no empty line after
// it. A last line without its '\n' still counts, and a '\r' stays in its line.
std::vector<std::string> linesOf(const std::string& output)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        lines.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the end.
bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Searching backwards from position 0 tries only that position, so a long text is not scanned.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

const std::string refusedAnswerStart = "vexil: standard input line ";

// It is matched against the whole line, so anything after the last four hexadecimal digits, even a
// '\r', makes it no report line. The first group is the message.
const std::regex reportForm("(.+) in module VEXIL    at address [0-9A-F]{4}:[0-9A-F]{4}");

std::string messageOf(const std::string& line)
{
    std::smatch parts;
    return std::regex_match(line, parts, reportForm) ? parts[1].str() : std::string();
}

}  // namespace

bool isReportLine(const std::string& line) { return std::regex_match(line, reportForm); }

bool isRefusedAnswerLine(const std::string& line) { return startsWith(line, refusedAnswerStart); }

// The comparison is exact. A message missing from this list makes endingOf leave the run unclear,
// so a new one has to be added here too.
bool isKnownMessage(const std::string& message)
{
    static const char* const messages[] = {
        "File already open",      "Bad file name",  "Path not found", "Permission denied",
        "Path/File access error", "Too many files", "Disk full",      "Device I/O error",
        "Input past end of file", "Overflow",       "Terminated",     "Hangup",
    };
    return std::find(std::begin(messages), std::end(messages), message) != std::end(messages);
}

namespace {

// The line that a run whose standard output is not a terminal puts on
// standard error after a report: "vexil: MESSAGE", or "vexil: FILE: MESSAGE".
bool isErrorLineOf(const std::string& line, const std::string& message)
{
    if (line == "vexil: " + message) return true;
    // The 9 counts "vexil: " (7) and ": " (2), so the line must be longer than both plus the
    // message: the file name between them cannot be empty. Warnings are excluded even when their
    // text ends like the message.
    return startsWith(line, "vexil: ") && !startsWith(line, "vexil: warning: ") && line.size() > 9 + message.size() &&
           endsWith(line, ": " + message);
}

}  // namespace

RunEnding endingOf(const std::string& shown)
{
    // The lines that name refused answers come wherever the answers were
    // refused, also right after a break's "*Break*", which ends no line.
    std::string output = shown;
    for (std::size_t at = output.find(refusedAnswerStart); at != std::string::npos;
         at = output.find(refusedAnswerStart, at))
        output.erase(at, std::min(output.find('\n', at), output.size() - 1) - at + 1);
    RunEnding result;
    // The break report has no line end, so the line of standard error follows it on its row.
    const std::string breakEnd = "*Break*vexil: *Break*\n";
    if (endsWith(output, breakEnd)) {
        if (output.find(" in module VEXIL    at address ") != std::string::npos)
            result.why = "a report and a break";
        else
            result.ending = Ending::breakReport;
        return result;
    }

    std::vector<std::string> lines = linesOf(output);
    bool endsOnLine = endsWith(output, "\n");
    // What standard error said last: the report's line, or warnings after the banner.
    bool warned = false;
    // Warnings must go before the error line is looked for, since they start with "vexil: " too. A
    // last line without its '\n' is left in place.
    while (endsOnLine && !lines.empty() && startsWith(lines.back(), "vexil: warning: ")) {
        warned = true;
        lines.pop_back();
    }
    std::string errorLine;
    // With warnings taken off, errorLine stays empty, so a report above them is not accepted
    // below: warnings belong only after the banner.
    if (!warned && endsOnLine && !lines.empty() && startsWith(lines.back(), "vexil: ")) {
        errorLine = lines.back();
        lines.pop_back();
    }
    long reports = std::count_if(lines.begin(), lines.end(), isReportLine);
    if (reports > 1) {
        result.why = std::to_string(reports) + " report lines";
        return result;
    }
    if (reports == 1) {
        if (lines.empty() || !isReportLine(lines.back())) {
            result.why = "the report line is not the last line";
            return result;
        }
        // The report starts with a line end of its own: something was shown before it.
        if (lines.size() < 2) {
            result.why = "the report is all that was shown";
            return result;
        }
        if (std::find(lines.begin(), lines.end(), "Vexil 0.1") != lines.end()) {
            result.why = "the banner and a report both";
            return result;
        }
        // The message is set before the last two checks, so it can be filled while ending is still
        // unclear.
        result.message = messageOf(lines.back());
        if (!isKnownMessage(result.message)) {
            result.why = "unknown message \"" + result.message + "\"";
            return result;
        }
        if (!isErrorLineOf(errorLine, result.message)) {
            result.why = "standard error does not follow the report with its message: \"" + errorLine + "\"";
            return result;
        }
        result.ending = Ending::report;
        return result;
    }
    // A leftover error line rules the banner out, since errorLine is only filled by a line that is
    // not a warning.
    if (!lines.empty() && lines.back() == "Vexil 0.1" && errorLine.empty())
        result.ending = Ending::banner;
    else if (endsWith(output, "*Break*"))
        result.why = "the break without its line on standard error";
    else
        result.why = "neither banner nor report";
    return result;
}

std::vector<std::string> faultsOfWholeLines(const FileList& files)
{
    std::vector<std::string> faults;
    for (const auto& [name, bytes] : files)
        if (!bytes.empty() && !endsWith(bytes, "\r\n"))
            faults.push_back(escaped(name) + " ends inside a line: ..." +
                             escaped(bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 60))));
    return faults;
}

std::vector<std::string> faultsOfCompleteFiles(const FileList& files)
{
    std::vector<std::string> faults = faultsOfWholeLines(files);
    if (files.size() != 3) {
        faults.push_back(std::to_string(files.size()) + " files after the banner");
        return faults;
    }
    const std::pair<std::string, std::string>* scene = nullptr;
    const std::pair<std::string, std::string>* declarations = nullptr;
    const std::pair<std::string, std::string>* include = nullptr;
    // The kind is told by how the bytes start, not by name or position. With exactly three files,
    // all three pointers are set only when each kind occurs once; a repeated kind leaves another
    // null, and the return below keeps it from being dereferenced.
    for (const auto& file : files) {
        if (startsWith(file.second, "#include \"shapes.inc\"\r\n"))
            scene = &file;
        else if (startsWith(file.second, "// --- declared data needed for: "))
            declarations = &file;
        else if (startsWith(file.second, "/*"))
            include = &file;
    }
    if (!scene || !declarations || !include) {
        faults.push_back("the three files are not one scene, one declarations and one include file");
        return faults;
    }
    long sceneLines = std::count(scene->second.begin(), scene->second.end(), '\n');
    if (sceneLines != 19) faults.push_back("the scene file has " + std::to_string(sceneLines) + " lines");
    if (!endsWith(scene->second, "}\r\n")) faults.push_back("the scene file does not end with its closing brace");
    if (!endsWith(include->second, "}\r\n")) faults.push_back("the include file does not end with its closing brace");
    // The declarations are included at the start of a line, the include file behind three spaces.
    // Both names must match the list's spelling, directory part included.
    if (scene->second.find("\r\n#include \"" + declarations->first + "\"\r\n") == std::string::npos)
        faults.push_back("the scene file does not include " + escaped(declarations->first));
    if (scene->second.find("   #include \"" + include->first + "\"\r\n") == std::string::npos)
        faults.push_back("the scene file does not include " + escaped(include->first));
    // Including the line end in the comparison keeps a longer name that merely begins with this
    // one from passing.
    if (!startsWith(declarations->second, "// --- declared data needed for: " + include->first + "\r\n"))
        faults.push_back("the declarations heading does not name " + escaped(include->first));
    return faults;
}

std::vector<std::string> differences(const FileList& actual, const FileList& expected)
{
    std::vector<std::string> found;
    auto names = [](const FileList& files) {
        std::string text;
        for (const auto& file : files) text += " " + escaped(file.first, 60);
        return text;
    };
    if (actual.size() != expected.size()) {
        found.push_back("files on disk:" + names(actual) + "; expected:" + names(expected));
        return found;
    }
    // Files are compared by position, so both lists must be in the same order; the same names
    // ordered differently are reported as a difference.
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const auto& [name, bytes] = actual[i];
        if (name != expected[i].first) {
            found.push_back("files on disk:" + names(actual) + "; expected:" + names(expected));
            return found;
        }
        const std::string& wanted = expected[i].second;
        if (bytes == wanted) continue;
        // When one text is the beginning of the other, the mismatch lies at the shorter one's end.
        auto first = std::mismatch(bytes.begin(), bytes.end(), wanted.begin(), wanted.end());
        std::size_t at = static_cast<std::size_t>(first.first - bytes.begin());
        // Goes back to the start of the differing line: for "ab\r\ncd" against "ab\r\ncx", at is
        // 5, the '\n' is found at 3 and the line starts at 4.
        std::size_t lineStart = bytes.rfind('\n', at == 0 ? 0 : at - 1);
        lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
        found.push_back(escaped(name, 60) + ": " + std::to_string(bytes.size()) + " bytes, expected " +
                        std::to_string(wanted.size()) + "; first difference at byte " + std::to_string(at) +
                        ", in the line \"" + escaped(bytes.substr(lineStart, 80)) + "\" against \"" +
                        escaped(wanted.substr(lineStart, 80)) + "\"");
    }
    return found;
}

std::string escaped(const std::string& bytes, std::size_t limit)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        // Unsigned, so that a byte such as 0xe9 prints as \xe9 and not as a sign-extended negative
        // int.
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        // The backslash is doubled so that a literal "\x0a" in the bytes can be told from an
        // escaped line end.
        if (c == '\\') {
            text += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            text += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            text += hex;
        }
    }
    // The limit counts input bytes, so the text returned can be up to four times as long, plus the
    // dots.
    if (bytes.size() > limit) text += "...";
    return text;
}

}  // namespace vexil
