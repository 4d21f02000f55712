// The built program on many random answer files: pure random bytes, and
// answer files of every mode with answers replaced, added, dropped or
// mangled byte by byte. Each run has a directory of its own, a time limit and
// a 4 MiB file size limit (which keeps large counts fast and brings in the
// full disk). Every run must end with the banner and status 0,
// one report and status 1, or the break and status 130, standard error
// naming the report's message; the files must be whole, and must be byte for
// byte what the same answers give in memory, unless the file system refused
// them.
//
// VEXIL_STRESS_RUNS sets the number of runs (a few hundred by default) and
// VEXIL_STRESS_SEED the first seed; fuzz/run-stress.sh runs thousands.

#include "reliability/in_memory_run.h"
#include "reliability/run_endings.h"
#include "support/fake_time.h"
#include "support/required_tools.h"
#include "support/run_vexil.h"
#include "support/test_files.h"
#include "tiles/typical_floor.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

constexpr long fileSizeLimit = 4L << 20;
// The frozen clock of every run, so that random textures can be compared.
const TimeOfDay frozenNoon{12, 0, 0, 0};

long settingFromEnvironment(const char* name, long otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : otherwise;
}

// Valid answer files with small counts, one of each mode and kind.
const std::vector<std::vector<std::string>> answerTemplates = {
    {"b", "2", "1", ".1", "3", "2", ".05", "", "floor"},
    {"a", "r", "1", "1", "1", ".1", "2", "2", "2", ".1", "n", "Ball", "balls"},
    {"a", "f", "2", "1", "1", ".2", "2", "1", "2", ".1", "y", "", "frames"},
    {"a", "q", "1", "1", "1", ".1", "2", "2", "1", ".1", "Y", "obj", "spheres"},
    {"a", "b", "1", "2", "3", ".1", "3", "1", "1", "0", "n", "", "plain"},
    {"a", "x", "1", "1", "1", ".1", "1", "1", "1", ".1", "y", "", "other"},
};

// Answers that stand at the edges of the conversion, of the counts and of
// the file names.
const std::vector<std::string> tokens = {
    "",
    " ",
    "0",
    "-1",
    "1",
    "2",
    "3",
    "-2",
    ".5",
    "2.5",
    "-0",
    "1E38",
    "3.4E38",
    "-3.4E38",
    "1E39",
    "1e-45",
    "1D2",
    "&HFFFF",
    "&H8000",
    "&O7",
    "&",
    "1%",
    "40000%",
    "1&",
    "1!",
    "1#",
    "1,5",
    "a,b",
    "\"q,uote\"",
    "\"unclosed",
    "  x  ",
    "x.dec",
    "a.pov",
    "x.y.z",
    "..",
    ".",
    "sub/x",
    "Y",
    "y",
    "N",
    "R",
    "F",
    "B",
    "Q",
    "A",
    "b",
    "a",
    "\x03",
    "\x1b[D",
    "\t",
    "-32768",
    "32767",
    "99",
    "1E5",
    std::string(300, 'n'),
    std::string(200, 'm'),
    "na\x01me",
    "\xff\xfe",
};

template <typename T>
const T& pick(std::mt19937_64& random, const std::vector<T>& from)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

std::size_t below(std::mt19937_64& random, std::size_t bound)
{
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

std::string randomBytes(std::mt19937_64& random)
{
    std::string bytes(below(random, 80), '\0');
    for (char& byte : bytes) byte = static_cast<char>(below(random, 256));
    return bytes;
}

// Bytes put in by a byte-level change: the editing and separating bytes
// most of the time, any byte but a digit otherwise (digits come from whole
// answers, so that counts stay small).
char insertedByte(std::mt19937_64& random)
{
    static const std::string special = "\x03\x08\x7f\x1b\t\r\n,\" .-+eE&%!#";
    if (below(random, 2) == 0) return special[below(random, special.size())];
    for (;;) {
        char byte = static_cast<char>(below(random, 256));
        if (byte < '0' || byte > '9') return byte;
    }
}

// Names that the file system refuses, that clash, or that it takes as they are.
const std::vector<std::string> fileNames = {
    "x.dec",
    "a.pov",
    "x.y.z",
    "..",
    ".",
    "sub/x",
    "",
    " ",
    std::string(300, 'n'),
    std::string(251, 'm'),
    std::string(252, 'm'),
    "na\x01me",
    "\xff\xfe",
    "-",
    "\"q,uote\"",
    "a,b",
};

// Counts that make the files larger than the size limit.
const std::vector<std::string> largeCounts = {"32767", "1000", "99", "&H7FFF", "-32768"};

std::string mutatedAnswers(std::mt19937_64& random)
{
    std::vector<std::string> answers = pick(random, answerTemplates);
    if (below(random, 4) == 0) answers.back() = pick(random, fileNames);
    // The counts stand after the sizes: questions 4 to 5 of the tiles, 6 to 8 of the boxes.
    if (below(random, 8) == 0)
        answers[answers[0] == "b" ? 4 + below(random, 2) : 6 + below(random, 3)] = pick(random, largeCounts);
    std::size_t changes = below(random, 5);
    for (std::size_t change = 0; change < changes; ++change) {
        std::size_t at = below(random, answers.size());
        switch (below(random, 4)) {
        case 0: answers[at] = pick(random, tokens); break;
        case 1: answers.insert(answers.begin() + static_cast<long>(at), pick(random, tokens)); break;
        case 2:
            if (!answers.empty()) answers.erase(answers.begin() + static_cast<long>(at));
            break;
        default:
            if (!answers.empty()) answers.insert(answers.begin() + static_cast<long>(at), answers[at]);
            break;
        }
    }
    static const std::vector<std::string> lineEnds = {"\n", "\r\n", "\r"};
    bool mixed = below(random, 4) == 0;
    const std::string& lineEnd = pick(random, lineEnds);
    std::string bytes;
    for (const auto& answer : answers) bytes += answer + (mixed ? pick(random, lineEnds) : lineEnd);

    std::size_t byteChanges = below(random, 3) == 0 ? below(random, 4) : 0;
    for (std::size_t change = 0; change < byteChanges && !bytes.empty(); ++change) {
        std::size_t at = below(random, bytes.size());
        switch (below(random, 3)) {
        case 0:
            if (bytes[at] < '0' || bytes[at] > '9') bytes[at] = insertedByte(random);
            break;
        case 1: bytes.insert(at, 1, insertedByte(random)); break;
        default: bytes.erase(at, 1); break;
        }
    }
    if (below(random, 8) == 0) bytes.resize(below(random, bytes.size() + 1));
    return bytes;
}

std::string inputOfCase(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    return below(random, 10) < 3 ? randomBytes(random) : mutatedAnswers(random);
}

bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.size() <= 255 && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

struct CaseResult {
    std::string outcome;  // "banner", a report message, ...
    std::vector<std::string> faults;
    bool comparedInMemory = false;
};

std::vector<std::string> faultsAgainstMemory(const std::string& input, const ProgramRun& run, const FileList& files,
                                             bool& compared)
{
    std::optional<OutputFileSet> names = outputNamesFor(input);
    if (names && !(isPlainName(names->includeFileName) && isPlainName(names->declarationFileName) &&
                   isPlainName(names->sceneFileName)))
        return {};  // the file system has its own say on such names
    compared = true;
    InMemoryRun expected = runInMemory(input, frozenNoon);
    std::vector<std::string> faults;
    if (run.output != expected.console)
        faults.push_back("shown: \"" + escaped(run.output) + "\"\n  in memory: \"" + escaped(expected.console) + "\"");
    std::string refusals;
    for (std::size_t start = 0, end; start < run.error.size(); start = end + 1) {
        end = std::min(run.error.find('\n', start), run.error.size());
        const std::string line = run.error.substr(start, end - start);
        if (isRefusedAnswerLine(line)) refusals += line + "\n";
    }
    if (refusals != expected.refusals)
        faults.push_back("refused on standard error: \"" + escaped(refusals) + "\"\n  in memory: \"" +
                         escaped(expected.refusals) + "\"");
    for (auto& difference : differences(files, FileList(expected.files.begin(), expected.files.end())))
        faults.push_back(difference);
    return faults;
}

// How every case is run: its own directory, the limits, the frozen clock.
RunSetup setupOfCase(const std::string& input, const fs::path& directory)
{
    RunSetup setup;
    setup.input = input;
    setup.directory = directory;
    setup.fileSizeLimit = fileSizeLimit;
    setup.limit = std::chrono::seconds(20);
    setup.environment = fakeTimeEnvironment("2020-01-01 12:00:00");
    setup.environment.push_back("TZ=UTC");
    // LC_ALL=C: the run in memory edits the random bytes one by one, as the
    // program does outside a UTF-8 locale.
    setup.environment.push_back("LC_ALL=C");
    // Standard error apart: the console output is compared with the run in memory.
    setup.errorApart = true;
    return setup;
}

CaseResult runCase(const std::string& input)
{
    fs::path directory = freshDirectory("stress");
    ProgramRun run = runProgram(setupOfCase(input, directory));
    FileList files = filesIn(directory);
    fs::remove_all(directory);

    CaseResult result;
    if (run.timedOut) result.faults.push_back("did not end within the time limit");
    // Standard error follows what standard output showed.
    RunEnding ending = endingOf(run.output + run.error);
    const int status = ending.ending == Ending::report ? 1 : ending.ending == Ending::breakReport ? 130 : 0;
    if (run.exitStatus != status)
        result.faults.push_back("exit status " + std::to_string(run.exitStatus) + " signal " +
                                std::to_string(run.signal) + ", not " + std::to_string(status));
    switch (ending.ending) {
    case Ending::banner:
        result.outcome = "banner";
        for (auto& fault : faultsOfCompleteFiles(files)) result.faults.push_back(fault);
        break;
    case Ending::report:
        result.outcome = ending.message;
        if (ending.message == "Disk full") {
            // The file that met the limit holds exactly what the limit let in.
            FileList others;
            bool limitMet = false;
            for (const auto& file : files)
                if (static_cast<long>(file.second.size()) == fileSizeLimit)
                    limitMet = true;
                else
                    others.push_back(file);
            if (!limitMet) result.faults.push_back("Disk full, but no file holds the 4 MiB the limit let in");
            for (auto& fault : faultsOfWholeLines(others)) result.faults.push_back(fault);
        } else if (ending.message != "Overflow") {
            // An overflow may come between the items of a line: the file then
            // ends with the items written before it, as the comparison with
            // the run in memory shows. No other failure comes inside a line.
            for (auto& fault : faultsOfWholeLines(files)) result.faults.push_back(fault);
        }
        break;
    case Ending::breakReport: result.outcome = "*Break*"; break;
    case Ending::unclear: result.faults.push_back("unclear ending: " + ending.why); break;
    }
    if (ending.ending == Ending::breakReport)
        for (auto& fault : faultsOfWholeLines(files)) result.faults.push_back(fault);
    if (result.outcome != "Disk full")
        for (auto& fault : faultsAgainstMemory(input, run, files, result.comparedInMemory))
            result.faults.push_back(fault);
    return result;
}

TEST(Stress, RandomAnswerFilesEndCleanlyAndLeaveWholeFiles)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    const long runs = settingFromEnvironment("VEXIL_STRESS_RUNS", 300);
    const auto firstSeed = static_cast<std::uint64_t>(settingFromEnvironment("VEXIL_STRESS_SEED", 1));

    std::atomic<long> next{0};
    std::mutex lock;
    std::map<std::string, long> outcomes;
    long comparedInMemory = 0;
    std::vector<std::string> failures;
    auto work = [&] {
        for (long index = next++; index < runs; index = next++) {
            std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(index);
            std::string input = inputOfCase(seed);
            CaseResult result = runCase(input);
            std::lock_guard<std::mutex> hold(lock);
            ++outcomes[result.outcome.empty() ? "(unclear)" : result.outcome];
            comparedInMemory += result.comparedInMemory;
            if (!result.faults.empty()) {
                std::string text = "seed " + std::to_string(seed) + ", input \"" + escaped(input, 2000) + "\":";
                for (const auto& fault : result.faults) text += "\n  " + fault;
                failures.push_back(text);
            }
        }
    };
    unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    for (auto& worker : workers) worker.join();

    std::string tally;
    for (const auto& [outcome, count] : outcomes) tally += "\n  " + std::to_string(count) + "  " + outcome;
    std::printf("%ld runs from seed %llu, %ld compared with the run in memory:%s\n", runs,
                static_cast<unsigned long long>(firstSeed), comparedInMemory, tally.c_str());
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << runs << " runs went wrong; the first:\n"
                                  << failures.front();
    EXPECT_GT(outcomes["banner"], 0) << "no run got as far as the banner";
    long counted = 0;
    for (const auto& [outcome, count] : outcomes) counted += count;
    EXPECT_EQ(counted, runs) << "not every run was made";
    // About 97 runs in 100 keep plain names and meet no full disk: a
    // comparison skipped more often than 1 in 10 has stopped comparing.
    EXPECT_GE(comparedInMemory, runs * 9 / 10) << "too few runs were compared with the run in memory";
}

// The run in memory that the random cases are held against, and the program
// on the first template, as the cases run it, both give the typical floor's
// files as they are worked out by hand.
TEST(Stress, TheFloorTemplateGivesTheHandWorkedFiles)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    ASSERT_EQ(answerTemplates[0], (std::vector<std::string>{"b", "2", "1", ".1", "3", "2", ".05", "", "floor"}));
    const FileList handWorked = {
        {"floor.dec", crLfText(typicalFloorDeclarationLines())},
        {"floor.inc", crLfText(typicalFloorIncludeLines())},
        {"floor.pov", crLfText(typicalFloorSceneLines())},
    };
    const std::string input = answerFile(answerTemplates[0]);
    InMemoryRun inMemory = runInMemory(input, frozenNoon);
    EXPECT_EQ(differences(FileList(inMemory.files.begin(), inMemory.files.end()), handWorked),
              std::vector<std::string>{});
    fs::path directory = freshDirectory("stress-floor");
    ProgramRun run = runProgram(setupOfCase(input, directory));
    EXPECT_EQ(endingOf(run.output).ending, Ending::banner) << run.output;
    EXPECT_EQ(differences(filesIn(directory), handWorked), std::vector<std::string>{});
    fs::remove_all(directory);
}

}  // namespace

}  // namespace vexil
