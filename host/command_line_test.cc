// Tests of the command line as a new user meets it: its options and their values, the files it
// reads, the encodings of documents and scripts, and the messages and exit statuses of
// failures. Each case runs word_host in a folder of its own ("{dir}" in its arguments), with
// the files it lists there (an empty registry file "registry.txt" unless it lists one) and,
// when it names one, a copy of a fixture add-in folder ("{addin}") registered first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "host/scenario_host.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// One run of word_host and what it must show. The texts are substrings, searched for after "{dir}"
// is replaced, so a case states only what matters to it. In the cases, 2 goes with refused options
// and script lines, 1 with failed steps and unreadable files, and 0 with everything else.
struct CommandCase {
  // Also the test's name (see the name generator below), so it must be unique and made of letters
  // and digits.
  const char* name;
  // An argument that is exactly "{addin}" becomes the library path inside the add-in copy.
  std::vector<std::string> args;  // after word_host; "{dir}" is the case's folder
  int status;
  // The err_has texts are searched in standard error only, and the out_has texts in standard
  // output only.
  std::vector<std::string> err_has;               // texts that standard error holds
  std::vector<std::string> out_has;               // texts that standard output holds
  // Searched in both outputs together, including the "stdout:" and "stderr:" labels that join
  // them.
  std::vector<std::string> never;                 // texts that neither holds
  // Contents get "{dir}" replaced and are written as bytes. A "registry.txt" here replaces the
  // default one.
  std::map<std::string, std::string> files = {};  // made in the case's folder ("->F": a link to F)
  const char* addin_folder = nullptr;             // copied to {dir}/addin and registered
  // Applied after the copy. "NAME/" puts an empty folder in NAME's place, an empty content only
  // removes the file, and any other content overwrites it.
  std::map<std::string, std::string> addin_files = {};  // replaced in the copy ("" removes)
  // Each named file is truncated or extended to the given byte count, for example a network file
  // cut to 300 bytes.
  std::map<std::string, size_t> addin_cuts = {};        // files of the copy cut to that size
  // A folder relative to {dir}, entered through the shell before word_host runs, for testing
  // relative paths.
  const char* run_in = nullptr;                         // the current folder, under {dir}

  // Makes gtest show a failing case by its name rather than by the struct's bytes.
  friend void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }
};

// Used to build a text that must not appear. For example, repeated("\\xF1", 76) is 304 characters
// of escapes, which the quoted cut line must not hold in one stretch.
std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Points word_host at the case's own registry file, which every case has.
constexpr char kRegistry[] = "--registry={dir}/registry.txt";
// The string is split after "\xF1" because a hex escape takes every hex digit that follows it, and
// "a" is one. The document's first line ends in "\r\n" and the others in "\n".
constexpr char kBasqueDoc[] =
    "Etxea\r\nlang 3082\nma\xF1"
    "ana\n";  // Windows-1252

// Each row gives name, arguments, status, err_has, out_has and never, and then only as many of the
// optional fields as it needs. A row reaching run_in passes {} for the fields before it. The
// ten-megabyte line is 10 << 20 = 10485760 bytes of 0xF1 after "open " (5 bytes), which is the
// "10485765 bytes in all" the cut quote reports. The add-in folder macros name the fixture
// folders.
const CommandCase kCases[] = {
    // --help, unknown options, missing and bad values
    {"HelpPrintsUsageAndTheSteps",
     {"--help"},
     0,
     {},
     {"usage: word_host", "--encoding NAME", "open-file PATH [LANGUAGE]", "refresh bar|menu"},
     {}},
    {"UnknownOptionIsNamed",
     {"--colour", "red"},
     2,
     {"word_host: unknown option --colour"},
     {},
     {}},
    {"OptionWithoutItsValue",
     {"--script"},
     2,
     {"--script needs a value\nusage: word_host"},
     {},
     {}},
    {"NoOperandsAfterTheOptions",
     {kRegistry, "--text", "etxe", "--", "--cursor"},
     2,
     {"unexpected argument '--cursor'"},
     {},
     {}},
    {"NoDocumentAndNoScript", {kRegistry}, 2, {"give --script, --text or --file"}, {}, {}},
    {"PopupValueIsChecked",
     {kRegistry, "--text", "etxe", "--popup", "sideways"},
     2,
     {"--popup: bad value 'sideways' (bar, menu or both)"},
     {},
     {"> open"}},
    {"CursorValueIsChecked",
     {kRegistry, "--text", "etxe", "--cursor", "1x"},
     2,
     {"--cursor: bad value '1x'"},
     {},
     {}},
    {"SpanNeedsThreeNumbers",
     {kRegistry, "--text", "etxe", "--span", "0:2"},
     2,
     {"--span: bad value '0:2' (START:END:ID"},
     {},
     {}},
    {"EncodingIsChecked",
     {kRegistry, "--file", "{dir}/doc.txt", "--encoding", "latin9"},
     2,
     {"--encoding: unknown encoding 'latin9'"},
     {},
     {}},
    {"ScriptExcludesADocument",
     {kRegistry, "--script", "{dir}/s.txt", "--text", "etxe"},
     2,
     {"give one of --script, --text and --file, once"},
     {},
     {}},
    {"DocumentOptionsNeedADocument",
     {kRegistry, "--script", "{dir}/s.txt", "--cursor", "1"},
     2,
     {"go with --text or --file"},
     {},
     {},
     {{"s.txt", "quit\n"}}},
    {"OptionsInEitherStyleAndAnyOrder",
     {"--popup=bar", "--cursor", "1", kRegistry, "--text=etxe"},
     0,
     {},
     {"> start\n> open etxe 1069\n> cursor 1\n> refresh bar\nerror 4198 (Microsoft Word): "
      "Unable to run the specified macro: Kontsulta_Eguneratu\n> quit\n"},
     {}},
    // a value is never pasted into the script: a newline stays inside the text
    {"NewlineInAValueInjectsNoStep",
     {kRegistry, "--popup", "bar", "--text", "a\nrefresh menu"},
     0,
     {},
     {"> open \"a\\nrefresh menu\" 1069"},
     {"> refresh menu"}},
    // non-UTF-8 arguments are refused and never echoed raw
    {"NonUtf8ArgumentIsShownEscaped",
     {kRegistry, "--text", "San Sebasti\xE1n"},
     2,
     {"--text: the value is not UTF-8: San Sebasti\\xE1n"},
     {},
     {"\xE1"}},

    // files: folders, missing files, the script's own checks
    {"DocumentThatIsAFolder",
     {kRegistry, "--file", "{dir}"},
     2,
     {"{dir}: is a directory"},
     {},
     {"> quit"}},
    {"ScriptThatIsAFolder", {kRegistry, "--script", "{dir}"}, 2, {"{dir}: is a directory"}, {}, {}},
    {"MissingScriptGivesTheSystemsReason",
     {kRegistry, "--script", "{dir}/none.txt"},
     1,
     {"{dir}/none.txt: No such file or directory"},
     {},
     {}},
    {"DocumentThatIsAFolderInAScript",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"{dir}/s.txt line 2: open-file: {dir}: is a directory"},
     {"> open-file {dir}"},
     {"> quit"},
     {{"s.txt", "start\nopen-file {dir}\nquit\n"}}},
    {"StepWithTooManyArguments",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"{dir}/s.txt line 2: cursor: too many arguments (cursor N)"},
     {},
     {"> "},
     {{"s.txt", "open etxe\ncursor 1 2\n"}}},
    {"StepWithABadNumber",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 1: select: END is not a whole number: x"},
     {},
     {"> "},
     {{"s.txt", "select 1 x\n"}}},
    {"UnknownStep",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 3: unknown step opne"},
     {},
     {"> "},
     {{"s.txt", "# a comment\n\nopne etxe\n"}}},
    {"ScriptLineThatIsNotUtf8",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 1: not UTF-8: open ma\\xF1ana"},
     {},
     {"\xF1"},
     {{"s.txt",
       "open ma\xF1"
       "ana\n"}}},
    {"LongScriptLineIsQuotedCut",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 2: not UTF-8: open \\xF1\\xF1", "\\xF1...[cut: 10485765 bytes in all]\n"},
     {},
     {repeated("\\xF1", 76)},
     {{"s.txt", "# ten megabytes of Windows-1252\nopen " + std::string(10 << 20, '\xF1') + "\n"}}},
    // a screenshot never replaces a file of the run
    {"ScreenshotOverTheRegistryIsRefused",
     {kRegistry, "--register", "{addin}", "--script", "{dir}/s.txt"},
     2,
     {"line 2: screenshot: {dir}/registry.txt is the registry file, which a screenshot may not "
      "replace"},
     {},
     {},
     {{"s.txt", "start\nscreenshot frmInformazioGehiago {dir}/registry.txt\n"}},
     ZZ_SCENARIO_ADDIN},
    {"ScreenshotOverTheScriptIsRefused",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 1: screenshot: {dir}/./s.txt is the script"},
     {},
     {},
     {{"s.txt", "screenshot frmInformazioGehiago {dir}/./s.txt\n"}}},
    {"ScreenshotOverADocumentIsRefused",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 2: screenshot: {dir}/link.txt is the document {dir}/doc.txt"},
     {},
     {},
     {{"s.txt", "open-file {dir}/doc.txt\nscreenshot frmInformazioGehiago {dir}/link.txt\n"},
      {"doc.txt", "Etxea\n"},
      {"link.txt", "->doc.txt"}}},
    {"ScreenshotIntoTheAddInFolderIsRefused",
     {kRegistry, "--register", "{addin}", "--script", "{dir}/s.txt"},
     2,
     {"line 1: screenshot: {dir}/addin/TrbZUZU0601.dot is a file of the add-in folder {dir}/addin"},
     {},
     {},
     {{"s.txt", "screenshot frmInformazioGehiago {dir}/addin/TrbZUZU0601.dot\n"}},
     ZZ_SCENARIO_ADDIN},
    {"ByteOrderMarkIsSkipped",
     {kRegistry, "--script", "{dir}/s.txt"},
     0,
     {},
     {"> start\n> open etxe\n"},
     {"unknown step"},
     {{"s.txt", "\xEF\xBB\xBFopen etxe\n"}}},
    {"SecondStartIsAnError",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 3: start: the registered add-ins are connected already (line 1)"},
     {},
     {"> "},
     {{"s.txt", "start\nopen etxe\nstart\nquit\n"}}},
    {"ConnectRegisteredAfterStartIsAnError",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"line 2: connect-registered: the registered add-ins are connected already"},
     {},
     {},
     {{"s.txt", "start\nconnect-registered\n"}}},

    // documents in Windows-1252 and UTF-8
    {"Windows1252DocumentIsConverted",
     {kRegistry, "--script", "{dir}/s.txt"},
     0,
     {},
     {"> find mañana\n> quit"},
     {"warning"},
     {{"doc.txt", kBasqueDoc}, {"s.txt", "open-file {dir}/doc.txt\nfind mañana\n"}}},
    {"Utf8DocumentReadAsWindows1252IsWarnedOf",
     {kRegistry, "--script", "{dir}/s.txt"},
     1,
     {"warning: {dir}/doc.txt line 3 is UTF-8 but read as Windows-1252 (give --encoding utf-8)",
      "s.txt: 1 of 4 steps failed: line 2 find"},
     {"> find mañana\nno mañana in the document\n> quit"},
     {},
     {{"doc.txt", "Etxea\nlang 3082\nmañana\n"},
      {"s.txt", "open-file {dir}/doc.txt\nfind mañana\n"}}},
    {"Utf8DocumentWithItsEncoding",
     {kRegistry, "--encoding", "UTF-8", "--script", "{dir}/s.txt"},
     0,
     {},
     {"> find mañana"},
     {"warning"},
     {{"doc.txt",
       "\xEF\xBB\xBF"
       "Etxea\nlang 3082\nmañana\n"},
      {"s.txt", "open-file {dir}/doc.txt\nfind mañana\n"}}},
    {"Windows1252DocumentReadAsUtf8",
     {kRegistry, "--encoding", "utf-8", "--file", "{dir}/doc.txt"},
     1,
     {"{dir}/doc.txt line 3 is not UTF-8: ma\\xF1ana"},
     {},
     {"\xF1", "> quit"},
     {{"doc.txt", kBasqueDoc}}},

    // registration and the registry file
    {"RegisteringAFileThatIsNoLibrary",
     {kRegistry, "--register", "{dir}/lib.so", "--text", "etxe"},
     1,
     {"cannot register {dir}/lib.so: the library {dir}/lib.so cannot be loaded: "},
     {},
     {"> start", "registry:"},
     {{"lib.so", "not a library\n"}}},
    {"RegistryInAFolderThatDoesNotExist",
     {"--registry", "{dir}/none/registry.txt", "--register", "{dir}/lib.so", "--text", "etxe"},
     1,
     {"registry file '{dir}/none/registry.txt': folder {dir}/none: No such file or directory"},
     {},
     {"> start"},
     {{"lib.so", ""}}},
    {"DamagedRegistryFileEndsTheStart",
     {kRegistry, "--text", "etxe"},
     1,
     {"word_host: registry file '{dir}/registry.txt': "},
     {"> start\n"},
     {"> refresh", "error 4198"},
     {{"registry.txt", "[HKEY_CLASSES_ROOT\\x]\nthis is no value\n"}}},

    // the add-in's failures with their causes
    {"MissingCategoryFileIsNamed",
     {kRegistry, "--register", "{addin}", "--text", "etxe"},
     0,
     {"word_host: {dir}/addin/ESKat03.txt: No such file or directory"},
     {"start-up complete of TrbZUZU06.Connect failed: error 53 (Scripting.FileSystemObject): File "
      "not found\n"},
     {},
     {},
     ZZ_SCENARIO_ADDIN,
     {{"ESKat03.txt", ""}}},
    {"LibraryThatCannotBeLoadedGivesTheLoadersReason",
     {kRegistry, "--register", "{addin}", "--text", "etxe"},
     0,
     {},
     {"failed: error 48 (itzdic03.dll): Error in loading DLL itzdic03.dll: "
      "{dir}/addin/libitzdic03.so: "},
     {"File not found: itzdic03"},
     {},
     ZZ_SCENARIO_ADDIN,
     {{"libitzdic03.so", "not a library"}}},
    {"DamagedMasterTemplateIsReported",
     {kRegistry, "--register", "{addin}", "--text", "etxe"},
     0,
     {"word_host: the template {dir}/addin/TrbZUZU0601.dot cannot be loaded: template line 1: "},
     {"error 4198 (Microsoft Word): Unable to run the specified macro: Kontsulta_Eguneratu"},
     {},
     {},
     ZZ_SCENARIO_ADDIN,
     {{"TrbZUZU0600.dot", "bar \"unterminated\n"}}},
    {"TemplateCopyThatCannotBeMadeIsReported",
     {kRegistry, "--register", "{addin}", "--text", "etxe"},
     0,
     {"word_host: the template {dir}/addin/TrbZUZU0601.dot cannot be loaded: File not found: "
      "{dir}/addin/TrbZUZU0601.dot (a folder)"},
     {"error 4198 (Microsoft Word)"},
     {},
     {},
     ZZ_SCENARIO_ADDIN,
     {{"TrbZUZU0601.dot/", ""}}},
    {"ConnectingAConnectedAddInAgain",
     {kRegistry, "--register", "{addin}", "--script", "{dir}/s.txt"},
     1,
     {"s.txt: 1 of 4 steps failed: line 2 connect"},
     {"> connect TrbZUZU06.Connect\nTrbZUZU06.Connect is connected already\n"},
     {},
     {{"s.txt", "start\nconnect TrbZUZU06.Connect\nquit\n"}},
     ZZ_SCENARIO_ADDIN},

    // the add-in's start-up failures name the file and the system's reason; the boxes and the
    // popups stay as they are
    {"MissingDictionaryFileIsNamed",
     {kRegistry, "--register", "{addin}", "--text", "etxe", "--popup", "bar"},
     0,
     {"TrbZUZU06: {dir}/addin/ZUZU_03.TXT: No such file or directory\n"},
     {"  button \"Trobisk Hiztegia ez dago kargatua\" faceid 1019\n"},
     {"\\"},
     {},
     ZZ_LOOKUP_ADDIN,
     {{"ZUZU_03.TXT", ""}}},
    {"DictionaryFileThatIsAFolderIsNamed",
     {kRegistry, "--register", "{addin}", "--text", "etxe", "--popup", "bar"},
     0,
     {"TrbZUZU06: {dir}/addin/ixnoza03.txt: Is a directory\n"},
     {"Trobisk Hiztegia ez dago kargatua"},
     {},
     {},
     ZZ_LOOKUP_ADDIN,
     {{"ixnoza03.txt/", ""}}},
    {"DamagedIndexFileNamesTheDictionaryFiles",
     {kRegistry, "--register", "{addin}", "--text", "etxe", "--popup", "bar"},
     0,
     {"TrbZUZU06: {dir}/addin/ZUZU_03.TXT, {dir}/addin/NOZA_03.TXT, {dir}/addin/ixzano03.txt, "
      "{dir}/addin/ixnoza03.txt: the dictionary index library did not open these files\n"},
     {"Trobisk Hiztegia ez dago kargatua"},
     {},
     {},
     ZZ_LOOKUP_ADDIN,
     {{"ixzano03.txt", "short"}}},
    {"TruncatedNetworkFileIsNamedBesideTheEnginesMessage",
     {kRegistry, "--register", "{addin}", "--text", "etxe"},
     0,
     {"TrbZUZU06: {dir}/addin/mrfbsq03.fst: the Basque lemmatizer did not load this network "
      "file\n"},
     {"[Trobisk ZA/NO Hiztegia] <OK>\n***********ERROREA EUSKAL LEXIKOAN*************\n"},
     {"GAZTELANIA"},
     {},
     ZZ_LOOKUP_ADDIN,
     {},
     {{"mrfbsq03.fst", 300}}},
    {"MissingNetworkFileIsNamed",
     {kRegistry, "--register", "{addin}", "--text", "etxe"},
     0,
     {"TrbZUZU06: {dir}/addin/mrfspn03.fst: No such file or directory\n"},
     {"[Trobisk ZA/NO Hiztegia] <OK>\n***********ERROREA GAZTELANIA LEXIKOAN*************\n"},
     {"EUSKAL"},
     {},
     ZZ_LOOKUP_ADDIN,
     {{"mrfspn03.fst", ""}}},
    {"EmptyMasterTemplateHasNoLineZero",
     {kRegistry, "--register", "{addin}", "--text", "etxe"},
     0,
     {"word_host: the template {dir}/addin/TrbZUZU0601.dot cannot be loaded: template: the file "
      "ends before the header 'trobisk-template 1'\n"},
     {},
     {"line 0", "\\TrbZUZU"},
     {},
     ZZ_SCENARIO_ADDIN,
     {{"TrbZUZU0600.dot", "# nothing but a comment\n"}}},
    {"RegistryNamingAMissingLibrary",
     {kRegistry, "--text", "etxe"},
     1,
     {"word_host: 1 of 5 steps failed: start\n"},
     {"cannot create TrbZUZU06.Connect: error 429 (TrbZUZU06.Connect): ActiveX component can't "
      "create object: the library {dir}/gone/libTrbZUZU06.so cannot be loaded: ",
      "No such file or directory\n> open etxe 1069\n"},
     {},
     {{"registry.txt",
       "zz-registry 1\n"
       "[HKEY_CLASSES_ROOT\\TrbZUZU06.Connect\\CLSID]\n"
       "@ = text \"{93387509-12BC-4B30-A52C-D2E251E5583C}\"\n"
       "[HKEY_CLASSES_ROOT\\CLSID\\{93387509-12BC-4B30-A52C-D2E251E5583C}\\InprocServer32]\n"
       "@ = text \"{dir}/gone/libTrbZUZU06.so\"\n"
       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect]\n"
       "\"LoadBehavior\" = number 3\n"}}},
    {"RelativeLibraryPathIsFromTheCurrentFolder",
     {kRegistry, "--register", "libTrbZUZU06.so", "--text", "etxe", "--popup", "bar"},
     0,
     {},
     {"> register libTrbZUZU06.so\n", "  button \"Ez du itzulpena aurkitu\""},
     {"cannot", "error"},
     {},
     ZZ_SCENARIO_ADDIN,
     {},
     {},
     "addin"},

    // a step that fails is counted and the run goes on; what cannot run is refused first
    {"FailedStepsAreCountedAndTheRunGoesOn",
     {kRegistry, "--register", "{addin}", "--script", "{dir}/s.txt"},
     1,
     {"word_host: {dir}/s.txt: 4 of 10 steps failed: line 3 click, line 4 click, line 5 "
      "screenshot, line 6 find\n"},
     {"> click frmNope cmdX\nno window frmNope\n"
      "> click frmInformazioGehiago cmdNope\nno control cmdNope in frmInformazioGehiago\n"
      "> screenshot frmInformazioGehiago {dir}/none/x.png\n"
      "no screenshot: cannot write {dir}/none/x.png: No such file or directory\n"
      "> find nada\nno nada in the document\n"
      "> document\n[1069]\"etxea da\\r\"\n> quit\n"},
     {},
     {{"s.txt",
       "open \"etxea da\"\nopen-window dictionary\nclick frmNope cmdX\n"
       "click frmInformazioGehiago cmdNope\nscreenshot frmInformazioGehiago {dir}/none/x.png\n"
       "find nada\ndocument\n"}},
     ZZ_LOOKUP_ADDIN},
    {"GuiShowsTheWindowsBeforeTheScriptsQuit",
     {"--gui", kRegistry, "--script", "{dir}/s.txt"},
     0,
     {},
     {"> open etxe\n> interact\n> quit\n"},
     {"no step may follow"},
     {{"s.txt", "open etxe\nquit\n"}}},
    {"StepAfterQuitIsAScriptError",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"word_host: {dir}/s.txt line 3: open: no step may follow quit (line 2)\n"},
     {},
     {"> "},
     {{"s.txt", "start\nquit\nopen \"x\"\n"}}},
    {"SpanEndingBeforeItsStart",
     {kRegistry, "--text", "etxe", "--span", "5:2:1034"},
     2,
     {"--span: bad value '5:2:1034' (END 2 is before START 5)\nusage: word_host"},
     {},
     {"> "}},
    {"SelectionEndingBeforeItsStart",
     {kRegistry, "--text", "etxe", "--select=3:1"},
     2,
     {"--select: bad value '3:1' (END 1 is before START 3)"},
     {},
     {"> "}},
    {"DocumentLineWithANegativeLanguage",
     {kRegistry, "--file", "{dir}/doc.txt"},
     1,
     {"word_host: {dir}/doc.txt line 2: the language id -1 is out of range (0 to 2147483647)"},
     {},
     {"> quit"},
     {{"doc.txt", "Etxea\nlang -1\ncasa\n"}}},
    {"StepWithANegativeLanguage",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"s.txt line 1: open: LANGUAGE is out of range (at least 0): -1"},
     {},
     {"> "},
     {{"s.txt", "open etxe -1\n"}}},
    {"ClockPastItsRange",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"s.txt line 2: clock: MS is out of range (at most 2147483647): 99999999999999\n"},
     {},
     {"> ", "not a whole number"},
     {{"s.txt", "open etxe\nclock 99999999999999\n"}}},
    {"ClockGoingBackNamesTheStepOnce",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"s.txt line 1: clock: MS is out of range (at least 0): -5\n"},
     {},
     {"> ", "clock: clock"},
     {{"s.txt", "clock -5\n"}}},
    {"SignedNumberPastItsRange",
     {kRegistry, "--script", "{dir}/s.txt"},
     2,
     {"s.txt line 1: choose: INDEX is out of range (at least -2147483648): -2147483649\n"},
     {},
     {"> "},
     {{"s.txt", "choose frmWeb cmbHelbidea -2147483649\n"}}},

    // the registry file
    {"RegistryWithAByteOrderMarkIsRead",
     {kRegistry, "--register", "{addin}", "--text", "etxe", "--popup", "bar"},
     0,
     {},
     {"  button \"Ez du itzulpena aurkitu\""},
     {"registry file", "error"},
     {{"registry.txt", "\xEF\xBB\xBFzz-registry 1\n"}},
     ZZ_SCENARIO_ADDIN},
    {"MissingRegistryWithNothingToRegister",
     {"--registry={dir}/none.txt", "--text", "etxe"},
     1,
     {"word_host: registry file '{dir}/none.txt': No such file or directory"},
     {},
     {"> open", "error 4198"}},
};

// Replaces each "{dir}" (5 characters) by `folder`, so with folder F, "{dir}/s.txt" gives
// "F/s.txt".
std::string with_folder(std::string text, const std::string& folder) {
  for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, folder);
  return text;
}

class CommandLineTest : public testing::TestWithParam<CommandCase> {
 protected:
  // The command line inherits Qt's offscreen platform: no window of --gui waits for a person;
  // and, since the tests run as root, the browser engine's sandbox setting that --gui asks for.
  static void SetUpTestSuite() {
    // Set once for the whole suite; the third argument overwrites earlier values, and each
    // word_host started by the tests inherits them.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  }
};

// Builds the case's folder from scratch, writes its files and its add-in copy, runs word_host once
// and checks the exit status and the texts.
TEST_P(CommandLineTest, ExitStatusAndMessages) {
  const CommandCase& c = GetParam();
  const fs::path folder = run_folder(std::string("cli_") + c.name);
  // Removes what an earlier run of this case left, so stale files cannot change the outcome.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string dir = folder.string();
  // Without a registry file of its own, a case gets one holding only the header line.
  if (!c.files.contains("registry.txt")) {
    std::ofstream(folder / "registry.txt", std::ios::binary) << "zz-registry 1\n";
  }
  // A std::map, so the files are written in name order. A link target is relative and resolves
  // from the case folder, and it may be made before its target exists.
  for (const auto& [name, content] : c.files) {
    if (content.starts_with("->")) {
      fs::create_symlink(content.substr(2), folder / name);  // a link to a file of the case
    } else {
      // Written in binary mode, so bytes such as "\r\n" and 0xF1 reach the file unchanged.
      std::ofstream(folder / name, std::ios::binary) << with_folder(content, dir);
    }
  }
  // A case that runs in a folder of its own gets there through the shell.
  std::vector<std::string> argv;
  // The shell takes the folder as $0 and the rest of argv as "$@". "&&" runs nothing if cd fails,
  // and exec gives word_host's exit status as the shell's own.
  if (c.run_in != nullptr)
    argv = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", dir + "/" + c.run_in};
  argv.push_back(ZZ_WORD_HOST);
  if (c.addin_folder != nullptr) {
    fs::copy(c.addin_folder, folder / "addin");
    for (const auto& [name, content] : c.addin_files) {
      // "NAME/" puts a folder in the file's place.
      const fs::path file = folder / "addin" / name;
      // For "NAME/" the path's filename is empty, so parent_path() is the file itself, which is
      // removed before the folder takes its place.
      fs::remove(name.ends_with("/") ? file.parent_path() : file);
      if (name.ends_with("/")) {
        fs::create_directory(file);
      } else if (!content.empty()) {
        std::ofstream(file, std::ios::binary) << content;
      }
    }
    // Cuts are made after the replacements, so they also apply to a replaced file.
    for (const auto& [name, size] : c.addin_cuts) fs::resize_file(folder / "addin" / name, size);
  }
  for (const std::string& arg : c.args) {
    argv.push_back(with_folder(arg == "{addin}" ? "{dir}/addin/libTrbZUZU06.so" : arg, dir));
  }
  const CommandRun run = run_command(argv, folder);
  // Both outputs labelled together, shown when an expectation fails and searched for the never
  // texts.
  const std::string shown = "stdout:\n" + run.out + "stderr:\n" + run.err;
  EXPECT_EQ(run.status, c.status) << shown;
  for (const std::string& text : c.err_has) {
    EXPECT_NE(run.err.find(with_folder(text, dir)), std::string::npos) << text << "\n" << shown;
  }
  for (const std::string& text : c.out_has) {
    EXPECT_NE(run.out.find(with_folder(text, dir)), std::string::npos) << text << "\n" << shown;
  }
  for (const std::string& text : c.never) {
    // The never texts are searched in the labelled text of both outputs together.
    EXPECT_EQ(shown.find(with_folder(text, dir)), std::string::npos) << text << "\n" << shown;
  }
}

// The generator names each instance after its case, for example
// Cases/CommandLineTest.ExitStatusAndMessages/HelpPrintsUsageAndTheSteps.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace host
