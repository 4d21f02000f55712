// --render[=WIDTHxHEIGHT]: after a normal end the scene is rendered by
// povray into STEM.png beside it. The ray tracer itself makes the pictures
// here; a stand-in script named povray shows what it is given, and how it is
// ended when the run is told to end.

#include "reliability/process_watch.h"
#include "support/pty_session.h"
#include "support/ray_tracer.h"
#include "support/required_tools.h"
#include "support/run_vexil.h"
#include "support/stand_in_ray_tracer.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> floorAnswers(const std::string& fileName)
{
    return {"b", "2", "1", ".1", "3", "2", ".05", "", fileName};
}

bool screenShows(const TerminalScreen& screen, const std::string& text)
{
    return screenText(screen).find(text) != std::string::npos;
}

// The floor, written into a directory and under a name with a blank, in
// either language: the picture is there at the size asked, beside the scene,
// and shows both tile variants; the transcript is the one of a run without
// the option, and nothing but errors goes to standard error.
TEST(Render, MakesThePictureBesideTheSceneInBothLanguages)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    for (const char* language : {"--language=1.0", "--language=3.7"}) {
        SCOPED_TRACE(language);
        const fs::path directory = freshDirectory("render"), plain = freshDirectory("render-plain");
        fs::create_directory(directory / "out");
        fs::create_directory(plain / "out");
        const std::vector<std::string> answers = floorAnswers("out/my floor");
        ProgramRun run = runProgram(answerRun(directory, answers, {language, "--render=80x60"}));
        ASSERT_EQ(run.exitStatus, 0) << run.output << run.error;
        EXPECT_EQ(run.error, "");
        EXPECT_EQ(run.output, runProgram(answerRun(plain, answers, {language})).output);

        const std::string picture = readFile(directory / "out" / "my floor.png");
        PngSize size = pngSize(picture);
        EXPECT_TRUE(size.valid);
        EXPECT_EQ(size.width, 80u);
        EXPECT_EQ(size.height, 60u);
        VariantColours colours = countVariantColours(readPng(picture));
        EXPECT_GT(colours.firstVariant, 100);
        EXPECT_GT(colours.secondVariant, 100);
    }
}

// A scene that povray refuses (an unknown box kind declares no variants):
// its error lines and its status on standard error, not its banner, and
// status 1; the files stay.
TEST(Render, AFailingRayTracerGivesItsErrorLinesAndStatusOne)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    const fs::path directory = freshDirectory("render-refused");
    const std::vector<std::string> answers = {"a", "e", "1", "1", "1", ".1", "2", "1", "1", ".1", "n", "", "odd"};
    ProgramRun run = runProgram(answerRun(directory, answers, {"--render=80x60"}));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.output.ends_with("Vexil 0.1\n")) << run.output;
    EXPECT_NE(run.error.find("Parse Error"), std::string::npos) << run.error;
    EXPECT_NE(run.error.find("odd.inc"), std::string::npos) << run.error;
    EXPECT_TRUE(run.error.ends_with("\nvexil: povray ended with status 1\n")) << run.error;
    EXPECT_EQ(run.error.find("Persistence of Vision"), std::string::npos) << run.error;
    EXPECT_EQ(run.error.find("Parser Options"), std::string::npos) << run.error;
    EXPECT_FALSE(fs::exists(directory / "odd.png"));
    for (const char* name : {"odd.inc", "odd.dec", "odd.pov"}) EXPECT_TRUE(fs::exists(directory / name)) << name;
}

// A povray that says what is wrong before any heading of its own, and is
// then killed: all it said, and the signal, on standard error.
TEST(Render, ARayTracerEndedByASignalIsAFailure)
{
    const fs::path directory = freshDirectory("render-killed"), tools = freshDirectory("render-killed-stand-in");
    const std::string body =
        "printf 'Problem with option setting\\n\\nFailed to parse command-line option\\n' >&2\n"
        "kill -SEGV $$\n";
    ProgramRun run = runProgram(
        answerRun(directory, floorAnswers("floor"), {"--render"}, {standInRayTracer(tools, body)}));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.error,
              "Problem with option setting\nFailed to parse command-line option\n"
              "vexil: povray ended by signal 11 (Segmentation fault)\n");
}

// A run whose transcript was lost ended with a failure: nothing is rendered.
TEST(Render, NotAfterALostTranscript)
{
    const fs::path directory = freshDirectory("render-lost"), tools = freshDirectory("render-lost-stand-in");
    RunSetup setup = answerRun(directory, floorAnswers("floor"), {"--render"},
                               {standInRayTracer(tools, recordingArguments)});
    setup.console = ConsoleOutput::closed;
    ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.error.starts_with("vexil: standard output: ")) << run.error;
    EXPECT_FALSE(fs::exists(tools / "povray.argv"));
    EXPECT_TRUE(fs::exists(directory / "floor.pov"));
}

// No povray on PATH: one line naming the package, status 1, the files kept.
TEST(Render, WithoutTheRayTracerNamesItsPackage)
{
    const fs::path directory = freshDirectory("render-missing"), plain = freshDirectory("render-missing-plain");
    ProgramRun run = runProgram(answerRun(directory, floorAnswers("floor"), {"--render"}, {"PATH=/nonexistent"}));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.error, "vexil: povray not found: install the Debian package povray (apt-get install povray)\n");
    ASSERT_EQ(runProgram(answerRun(plain, floorAnswers("floor"), {})).exitStatus, 0);
    for (const char* name : {"floor.inc", "floor.dec", "floor.pov"})
        EXPECT_EQ(readFile(directory / name), readFile(plain / name)) << name;
}

// What povray is given, as a stand-in records it: no shell in between, so
// that every name stays one argument, quoted for povray where it would split
// it; the language's settings; the size only when one is asked for. The
// -v line of the same run, given to a shell, makes the same arguments.
TEST(Render, GivesThePictureAndItsSettingsAsArgumentsOfTheirOwn)
{
    struct Case {
        const char* fileName;
        std::vector<std::string> options;
        std::vector<std::string> arguments;  // worked out by hand
        const char* shell;
    };
    const Case cases[] = {
        {"floor", {"--render"}, {"+MV1.0", "-D", "-GW", "+Ifloor.pov", "+Ofloor.png", "+FN"}, "/bin/sh"},
        {"floor",
         {"--render=640x480", "--language=3.7"},
         {"-D", "+Ifloor.pov", "+Ofloor.png", "+FN", "+W640", "+H480"},
         "/bin/sh"},
        {"my floor",
         {"--render"},
         {"+MV1.0", "-D", "-GW", "+I\"my floor.pov\"", "+O\"my floor.png\"", "+FN"},
         "/bin/sh"},
        {"it's;$HOME&`x`*",
         {"--render"},
         {"+MV1.0", "-D", "-GW", "+I\"it's;$HOME&`x`*.pov\"", "+O\"it's;$HOME&`x`*.png\"", "+FN"},
         "/bin/sh"},
        {"-D", {"--render"}, {"+MV1.0", "-D", "-GW", "+I-D.pov", "+O-D.png", "+FN"}, "/bin/sh"},
        // A control byte: the line shows it as \x01, in bash's $'...'.
        {"a\x01z", {"--render"}, {"+MV1.0", "-D", "-GW", "+I\"a\x01z.pov\"", "+O\"a\x01z.png\"", "+FN"}, "/bin/bash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const fs::path directory = freshDirectory("render-arguments"), tools = freshDirectory("render-stand-in");
        const std::string path = standInRayTracer(tools, recordingArguments);
        std::vector<std::string> options = c.options;
        options.push_back("-v");
        ProgramRun run = runProgram(answerRun(directory, floorAnswers(c.fileName), options, {path}));
        ASSERT_EQ(run.exitStatus, 0) << run.output << run.error;
        EXPECT_EQ(standInArguments(tools), c.arguments);

        const std::string line = run.error.substr(run.error.rfind('\n', run.error.size() - 2) + 1);
        EXPECT_EQ(line.find('\x01'), std::string::npos) << line;
        fs::remove(tools / "povray.argv");
        RunSetup shell;
        shell.program = c.shell;
        shell.directory = directory;
        shell.arguments = {"-c", line};
        shell.environment = {path};
        ASSERT_EQ(runProgram(shell).exitStatus, 0) << line;
        EXPECT_EQ(standInArguments(tools), c.arguments) << line;
    }
}

// povray reads nothing of the program's input (what follows the answers is
// left to whatever reads it next), and the signals that the program ignores
// for itself (a closed pipe, the file size limit) are povray's own again.
TEST(Render, TheRayTracerGetsNoneOfTheInputNorTheIgnoredSignals)
{
    const fs::path directory = freshDirectory("render-input"), tools = freshDirectory("render-input-stand-in");
    const std::string body = "cat > \"$0.stdin\"\ngrep SigIgn /proc/$$/status > \"$0.ignored\"\n";
    RunSetup setup = answerRun(directory, floorAnswers("floor"), {"--render"}, {standInRayTracer(tools, body)});
    setup.input += "the next run's answers\n";
    ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitStatus, 0) << run.error;
    EXPECT_EQ(readFile(tools / "povray.stdin"), "");
    const std::string ignored = readFile(tools / "povray.ignored");
    ASSERT_TRUE(ignored.starts_with("SigIgn:")) << ignored;
    const unsigned long long mask = std::stoull(ignored.substr(7), nullptr, 16);
    EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u) << ignored;
    EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u) << ignored;
}

// A stand-in that waits, and writes where it waits from ("$0.pid").
const std::string waiting = "echo $$ > \"$0.pid\"\nexec sleep 600\n";
// One that takes no notice of the ending signals.
const std::string deaf = "trap '' TERM HUP INT\necho $$ > \"$0.pid\"\nexec sleep 600\n";

// The process the stand-in in `tools` runs as, once it has said so.
pid_t standInProcess(const fs::path& tools)
{
    pid_t process = 0;
    EXPECT_TRUE(waitUntil([&] {
        std::ifstream(tools / "povray.pid") >> process;
        return process > 0;
    }));
    return process;
}

bool processIsGone(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

// An ending signal during the render ends povray too, and the program by
// that signal, as at any other time; one that takes no notice of it is
// killed after a few seconds.
TEST(Render, AnEndingSignalEndsTheRayTracerToo)
{
    struct Case {
        int signal;
        const std::string& standIn;
    };
    const Case cases[] = {{SIGTERM, waiting}, {SIGHUP, waiting}, {SIGINT, waiting}, {SIGTERM, deaf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.signal) + (&c.standIn == &deaf ? " to one that takes no notice" : ""));
        const fs::path directory = freshDirectory("render-signal"), tools = freshDirectory("render-signal-stand-in");
        RunSetup setup = answerRun(directory, floorAnswers("floor"), {"--render"},
                                   {standInRayTracer(tools, c.standIn)});
        setup.limit = std::chrono::seconds(60);
        pid_t rayTracer = 0;
        setup.duringRun = [&](pid_t program) {
            rayTracer = standInProcess(tools);
            ::kill(program, c.signal);
        };
        ProgramRun run = runProgram(setup);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.signal, c.signal);
        ASSERT_GT(rayTracer, 0);
        EXPECT_TRUE(waitUntil([&] { return processIsGone(rayTracer); }));
        if (!processIsGone(rayTracer)) ::kill(rayTracer, SIGKILL);  // not to outlive a failed test
        EXPECT_TRUE(fs::exists(directory / "floor.pov"));
    }
}

// At a terminal: the share of pixels rendered on a line of its own while
// povray works, from its own progress reports, and then the picture's name.
TEST(RenderAtATerminal, ShowsTheProgressAndThePicture)
{
    REQUIRE_TOOL(rayTracerInstalled(), "povray", "povray");
    const fs::path directory = freshDirectory("render-terminal");
    PtySession session;
    session.arguments = {"--render=80x60"};
    startInPty(session, directory);
    ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) { return screenShows(screen, "(B)Tiles ?"); }));
    typeKeys(session, "b\r2\r1\r.1\r3\r2\r.05\r\rfloor\r");
    ASSERT_TRUE(waitForEnd(session));
    EXPECT_EQ(session.exitStatus, 0);
    EXPECT_TRUE(screenShows(session.screen, "vexil: wrote floor.png")) << session.transcript;
    EXPECT_NE(session.transcript.find("\rvexil: rendering floor.png: 100%"), std::string::npos) << session.transcript;
    EXPECT_TRUE(pngSize(readFile(directory / "floor.png")).valid);
}

// Ctrl+C at the terminal during the render: povray and the program end.
TEST(RenderAtATerminal, CtrlCEndsTheRayTracerAndTheRun)
{
    const fs::path directory = freshDirectory("render-break"), tools = freshDirectory("render-break-stand-in");
    PtySession session;
    session.arguments = {"--render"};
    startInPty(session, directory, {standInRayTracer(tools, waiting)});
    ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) { return screenShows(screen, "(B)Tiles ?"); }));
    typeKeys(session, "b\r2\r1\r.1\r3\r2\r.05\r\rfloor\r");
    const pid_t rayTracer = standInProcess(tools);
    ASSERT_TRUE(waitForScreen(
        session, [](const TerminalScreen& screen) { return screenShows(screen, "vexil: rendering floor.png"); }));
    typeKeys(session, "\x03");
    ASSERT_TRUE(waitForEnd(session));
    EXPECT_EQ(session.endingSignal, SIGINT);
    EXPECT_TRUE(waitUntil([&] { return processIsGone(rayTracer); }));
    if (!processIsGone(rayTracer)) ::kill(rayTracer, SIGKILL);
}

}  // namespace

}  // namespace vexil
