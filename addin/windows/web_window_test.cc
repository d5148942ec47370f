// Tests of the web window on the scripted browser engine, driven as a user drives it: the web
// key and the addresses, the dictionary window's web button, the address box and its list, the
// browser's events, the toolbar and menus, the busy animation, the layout, further windows, and
// closing every web window with the add-in.
#include "addin/windows/web_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "addin/core/module_state.h"
#include "addin/core/settings.h"
#include "addin/windows/web_addresses.h"
#include "addin/windows/web_pictures.h"
#include "addin/windows/web_windows.h"
#include "addin/windows/window_instances.h"
#include "addin/windows/window_state.h"
#include "addin/windows/window_test_support.h"
#include "platform/forms/scripted_browser.h"
#include "platform/forms/user_actions.h"

namespace addin {
namespace {

using platform::RuntimeError;
using platform::Text;
using platform::to_utf8;
using namespace platform::forms;
using testing::ElementsAre;
using testing::IsEmpty;

// Base address that the fixture puts into the online dictionary variable, so every address the
// window builds starts with it and the scripted engine's recorded calls can be compared as plain
// strings.
constexpr char kBase[] = "http://hiztegia.test";

// The cast holds only while the desktop's factory makes a ScriptedBrowserEngine or a class derived
// from it, as FailingHistoryEngine is below.
ScriptedBrowserEngine& engine(frmWeb& window) {
  return static_cast<ScriptedBrowserEngine&>(window.brwWeb->engine());
}

// The engine's recorded calls, oldest first, turned into UTF-8 so gmock matchers and string
// literals can compare them; tests read back() for the last command the window sent.
std::vector<std::string> calls(frmWeb& window) {
  std::vector<std::string> lines;
  for (const Text& call : engine(window).calls()) lines.push_back(to_utf8(call));
  return lines;
}

// The address box's list items in order, so tests can check both how many entries the list has and
// in which order they were added.
std::vector<std::string> address_list(frmWeb& window) {
  std::vector<std::string> items;
  for (const Text& item : window.cmbHelbidea->items()) items.push_back(to_utf8(item));
  return items;
}

class WebWindowTest : public WindowTest {
 protected:
  // Each test builds its addresses on kBase; the destructor removes the variable so that a later
  // test, such as the address tests that unset it themselves, starts from the default.
  WebWindowTest() { setenv(kOnlineDictionaryVariable, kBase, 1); }
  ~WebWindowTest() override { unsetenv(kOnlineDictionaryVariable); }

  // A further web window, shown, its engine's calls since its making forgotten.
  frmWeb& shown_window() {
    // finish completes the home page load with the given title, so the window starts idle, with
    // "Trobisk" as its caption and kBase in its address box and list.
    frmWeb& window = new_web_window();
    window.Show();
    engine(window).finish(u"Trobisk");
    return window;
  }
};

// Traced from the cases, the key drops every hyphen, writes ñ as "nzz" and small á, é, í, ó, ú
// without the accent. Capitals, ü and other letters stay as they are, and an empty headword gives
// an empty key.
TEST(WebAddressesTest, TheWebKeyDropsHyphensAndWritesSmallAccentedLettersPlain) {
  const struct {
    Text headword;
    Text key;
  } cases[] = {
      {u"ñu", u"nzzu"},     {u"ur-bazter", u"urbazter"}, {u"-a-b-", u"ab"},
      {u"árbol", u"arbol"}, {u"canción", u"cancion"},    {u"éíóú", u"eiou"},
      {u"ÁÉÑ", u"ÁÉÑ"},     {u"pingüino", u"pingüino"},  {u"Etxe", u"Etxe"},
      {u"", u""},
  };
  // The headword is streamed on failure so the failing case can be told apart in the output.
  for (const auto& c : cases) EXPECT_EQ(WebGakoaSortu(c.headword), c.key) << to_utf8(c.headword);
}

// Unreserved ASCII letters, digits and -._~ pass through. Every other character is written as %XX
// of its Windows-1252 byte, so Ñ becomes %D1 rather than the two UTF-8 bytes, and € becomes %80.
TEST(WebAddressesTest, TheQueryEscapeWritesEveryReservedAndNonAsciiByteInHex) {
  const struct {
    Text text;
    const char* escaped;
  } cases[] = {
      {u"etxe", "etxe"},
      {u"AZaz09-._~", "AZaz09-._~"},
      {u"a&b#c?d%e f", "a%26b%23c%3Fd%25e%20f"},
      {u"=+/;:'\"", "%3D%2B%2F%3B%3A%27%22"},
      {u"Ñu", "%D1u"},  // Windows-1252 bytes, not UTF-8
      {u"pingüino", "ping%FCino"},
      {u"€", "%80"},
  };
  // The escaped result is compared as UTF-8 against a plain ASCII literal.
  for (const auto& c : cases) EXPECT_EQ(to_utf8(query_escape(c.text)), c.escaped);
}

TEST(WebAddressesTest, AddressesAreBuiltOnTheSettingOrItsDefault) {
  // With the variable unset the built-in default is used; it is only checked to be an http address
  // with no trailing slash, so it can take a path directly.
  unsetenv(kOnlineDictionaryVariable);
  const Text usual = home_page_address();
  EXPECT_TRUE(usual.starts_with(u"http://")) << to_utf8(usual);
  EXPECT_FALSE(usual.ends_with(u"/"));

  setenv(kOnlineDictionaryVariable, "http://127.0.0.1:8080/", 1);
  EXPECT_EQ(to_utf8(home_page_address()), "http://127.0.0.1:8080");
  EXPECT_EQ(to_utf8(front_page_address()), "http://127.0.0.1:8080/hiztegia");
  // Traced: "Ñandú-a & b" loses its hyphen and the accent of the small ú, giving "Ñandua & b".
  // Escaping then gives %D1 for the capital Ñ, %20 for each space and %26 for the ampersand.
  EXPECT_EQ(to_utf8(headword_address(u"Ñandú-a & b", true)),
            "http://127.0.0.1:8080/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus="
            "%D1andua%20%26%20b");
  // The second argument chooses the direction: true builds an eusk query and false a gazt query.
  // The key's parameter name stays sarrerasort_eus in both.
  EXPECT_EQ(to_utf8(headword_address(u"ñu", false)),
            "http://127.0.0.1:8080/hiztegia/hizt.asp?hizkuntza=gazt&sarrerasort_eus=nzzu");
  // Unset again so the next test does not inherit the loopback setting.
  unsetenv(kOnlineDictionaryVariable);
}

// Traced from the cases, a base address is an http or https scheme in any case, then a host and an
// optional port from 1 to 65535. The host is made of dotted labels that do not start with a hyphen
// or a dot and have no empty label, or it is a bracketed IPv6 address of hex digits and colons.
// Anything after the host or port is refused: a path, a query, a fragment, user info, whitespace,
// a control character or a non-ASCII letter. Surrounding spaces are refused too.
TEST(WebAddressesTest, OnlyTheAddressOfAnHttpOrHttpsSiteIsABaseAddress) {
  const struct {
    const char16_t* address;
    bool site;
  } cases[] = {
      {u"http://www.durni.eus", true},
      {u"https://hiztegia.test", true},
      {u"HTTP://Hiztegia.Test:8080", true},
      {u"http://127.0.0.1:8080", true},
      {u"http://localhost:65535", true},
      {u"http://[::1]", true},
      {u"http://[::1]:8080", true},
      {u"https://[2001:db8::a:1]:443", true},
      {u"http://a-b.c9", true},
      {u"javascript:location.href='http://127.0.0.1:8080/x?'+document.cookie//", false},
      {u"file:///etc/passwd#", false},
      {u"ftp://hiztegia.test", false},
      {u"http:hiztegia.test", false},
      {u"http://", false},
      {u"http://[::1", false},
      {u"http://[::1]x", false},
      {u"http://[::g]", false},
      {u"http://[]", false},
      {u"http://::1", false},
      {u"http://hiztegia.test/hiztegia", false},
      {u"http://hiztegia.test?a=b", false},
      {u"http://hiztegia.test#top", false},
      {u"http://user@hiztegia.test", false},
      {u"http://hiztegia.test:", false},
      {u"http://hiztegia.test:0", false},
      {u"http://hiztegia.test:65536", false},
      {u"http://hiztegia.test:80a", false},
      {u"http://hiztegia..test", false},
      {u"http://.hiztegia.test", false},
      {u"http://-hiztegia.test", false},
      {u"http://hiztegia.test\n", false},
      {u"http://hiztegia test", false},
      {u"http://hiztegiá.test", false},
      {u" http://hiztegia.test", false},
      {u"", false},
  };
  // The address is streamed on failure so the failing case can be identified.
  for (const auto& c : cases) EXPECT_EQ(is_site_address(c.address), c.site) << to_utf8(c.address);
}

// An unusable setting yields a refusal text for each interface language, index 0 and 1. Each text
// names the variable, quotes the refused value and names the default site. The builders throw
// RuntimeError instead of returning an address built on the bad base.
TEST(WebAddressesTest, AnUnusableSettingIsRefusedByNameAndBuildsNoAddress) {
  setenv(kOnlineDictionaryVariable, "file:///etc/passwd#", 1);
  const std::optional<Text> basque = base_address_refusal(0);
  const std::optional<Text> spanish = base_address_refusal(1);
  ASSERT_TRUE(basque && spanish);
  for (const Text& refusal : {*basque, *spanish}) {
    EXPECT_NE(refusal.find(u"ZZ_ONLINE_DICTIONARY"), Text::npos) << to_utf8(refusal);
    EXPECT_NE(refusal.find(u"\"file:///etc/passwd#\""), Text::npos) << to_utf8(refusal);
    EXPECT_NE(refusal.find(u"http://www.durni.eus"), Text::npos) << to_utf8(refusal);
  }
  // The two languages must give different texts, not one shared message.
  EXPECT_NE(*basque, *spanish);
  EXPECT_THROW(home_page_address(), RuntimeError);
  EXPECT_THROW(front_page_address(), RuntimeError);
  EXPECT_THROW(headword_address(u"etxe", true), RuntimeError);

  // A control character of the value cannot break the box's lines, nor a long value swell it.
  setenv(kOnlineDictionaryVariable, ("http://a\nb" + std::string(500, 'x')).c_str(), 1);
  // value_or keeps the test running, and failing on the find below, if no refusal is returned.
  const Text shown = base_address_refusal(0).value_or(u"");
  // The newline of the value is shown as '?' inside the quotes, so the box keeps a single line for
  // it.
  EXPECT_NE(shown.find(u"\"http://a?b"), Text::npos) << to_utf8(shown);
  // The value has over 500 characters, yet the refusal stays under 400, so a long value is cut
  // rather than shown whole.
  EXPECT_LT(shown.size(), 400u);

  unsetenv(kOnlineDictionaryVariable);
  // With no setting there is nothing to refuse; the default is always usable.
  EXPECT_EQ(base_address_refusal(0), std::nullopt);
}

// Both sets have eight pictures, named alike and in the same order, each 24 by 24. The grey
// picture has the same alpha at every pixel and only grey pixels (red, green and blue equal). The
// colour picture must have at least one visible pixel whose red differs from its blue.
TEST(WebPicturesTest, PicturesAreDrawnInTheirSizesAndTheDisabledOnesInGrey) {
  const auto colour = toolbar_pictures();
  const auto grey = disabled_toolbar_pictures();
  ASSERT_EQ(colour.size(), 8u);
  ASSERT_EQ(grey.size(), 8u);
  for (size_t i = 0; i < colour.size(); ++i) {
    SCOPED_TRACE(to_utf8(colour[i].first));
    EXPECT_EQ(colour[i].first, grey[i].first);
    EXPECT_EQ(colour[i].second.width(), 24);
    EXPECT_EQ(colour[i].second.height(), 24);
    bool coloured = false;
    for (size_t p = 0; p < colour[i].second.pixels().size(); ++p) {
      const uint32_t c = colour[i].second.pixels()[p], g = grey[i].second.pixels()[p];
      EXPECT_EQ(c >> 24, g >> 24);  // the same shape
      EXPECT_TRUE(((g >> 16) & 0xFF) == (g & 0xFF) && ((g >> 8) & 0xFF) == (g & 0xFF));
      coloured |= (c >> 24) != 0 && ((c >> 16) & 0xFF) != (c & 0xFF);
    }
    EXPECT_TRUE(coloured);
  }
  // The busy animation has 19 frames named nabigatzen1 to nabigatzen19, each 40 by 39, and no two
  // alike; each frame is compared with every earlier one.
  const auto frames = animation_pictures();
  ASSERT_EQ(frames.size(), 19u);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(to_utf8(frames[i].first), "nabigatzen" + std::to_string(i + 1));
    EXPECT_EQ(frames[i].second.width(), 40);
    EXPECT_EQ(frames[i].second.height(), 39);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(frames[i].second.pixels(), frames[j].second.pixels());
  }
}

// --- The dictionary window's web button ---

TEST_F(WebWindowTest, TheWebButtonOpensTheLemmasPageInTheDirectionOfTheTab) {
  // Query prefixes for the two directions and the front page. The tab, the direction option and
  // the document language choose between them, as the cases trace.
  const std::string eusk =
      std::string(kBase) + "/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=";
  const std::string gazt =
      std::string(kBase) + "/hiztegia/hizt.asp?hizkuntza=gazt&sarrerasort_eus=";
  const std::string front = std::string(kBase) + "/hiztegia";
  const struct {
    const char16_t* lemma;
    int16_t tab;
    bool basque_option;
    int32_t language;
    // Traced from the cases: with no lemma the front page is loaded whatever else is set. On the
    // consult tab the direction option decides (true gives eusk, false gives gazt) and the
    // language is ignored. On the sentence tab the language decides: 1069 gives eusk, and 3082 and
    // 1033 give gazt, whatever the option says.
    std::string address;
  } cases[] = {
      {u"", kConsultTab, true, 1069, front},
      {u"", kSentenceTab, false, 3082, front},
      {u"", kSentenceTab, true, 1069, front},
      {u"ñu", kConsultTab, true, 3082, eusk + "nzzu"},
      {u"ñu", kConsultTab, false, 1069, gazt + "nzzu"},
      {u"etxe", kSentenceTab, false, 1069, eusk + "etxe"},
      {u"casa", kSentenceTab, true, 3082, gazt + "casa"},
      {u"casa", kSentenceTab, true, 1033, gazt + "casa"},
      {u"Ñandú", kSentenceTab, true, 1069, eusk + "%D1andu"},
  };
  open_document(u"Etxe zuria.", 1069);
  open_window();
  for (const auto& c : cases) {
    SCOPED_TRACE(to_utf8(c.lemma) + " " + std::to_string(c.tab) + " " + c.address);
    window_->karpetak->SetTab(c.tab);
    (c.basque_option ? window_->optEusGaz : window_->optGazEus)->SetValue(true);
    window_->cmbLema->Clear();
    // An empty lemma leaves the lemma box cleared and without a selection, which is the front page
    // case.
    if (*c.lemma != u'\0') {
      window_->cmbLema->AddItem(c.lemma);
      window_->cmbLema->SetListIndex(0);
    }
    // UnekoHizkuntza is the language the sentence tab reads.
    UnekoHizkuntza = c.language;
    window_->cmdWeb->SetEnabled(true);
    ASSERT_TRUE(User::click(*window_->cmdWeb));
    frmWeb& web = dictionary_web_window();
    EXPECT_TRUE(web.Visible());
    // The window is reused across clicks, so only its last call belongs to this case.
    EXPECT_EQ(calls(web).back(), "navigate " + c.address);
  }
  // Making the window navigated to the home page first. That one extra call, on top of one per
  // case, shows the window was made once and then reused.
  EXPECT_EQ(calls(dictionary_web_window()).front(), std::string("navigate ") + kBase);
  EXPECT_EQ(calls(dictionary_web_window()).size(), std::size(cases) + 1);  // made once
  EXPECT_THAT(box_texts(), IsEmpty());
}

TEST_F(WebWindowTest, TheWebButtonOnAnUnusableBaseAddressShowsWhyAndLoadsNothing) {
  // Interface 0 gives the Basque box. It is set again at the end because cmdHizkuntzaAldatu below
  // switches the interface.
  InterfazekoHizkuntza = 0;
  open_document(u"Etxe zuria.", 1069);
  open_window();
  window_->cmbLema->AddItem(u"etxe");
  window_->cmbLema->SetListIndex(0);
  window_->cmdWeb->SetEnabled(true);
  // One setting has a forbidden scheme and one has an unclosed IPv6 bracket; both must be refused
  // before any window is made.
  for (const char* setting : {"javascript:location.href='http://127.0.0.1:1/'", "http://[::1"}) {
    SCOPED_TRACE(setting);
    setenv(kOnlineDictionaryVariable, setting, 1);
    ASSERT_TRUE(User::click(*window_->cmdWeb));
    ASSERT_EQ(box_texts().size(), 1u);
    EXPECT_THAT(box_texts()[0], testing::HasSubstr("(ZZ_ONLINE_DICTIONARY ingurune-aldagaia)"));
    EXPECT_THAT(box_texts()[0], testing::HasSubstr(setting));
    EXPECT_THAT(web_windows(), IsEmpty());  // no web window is made, so no page is loaded
    // Cleared so the next setting's check again finds exactly one box.
    boxes_.clear();
  }
  // In the Spanish interface the box is Spanish.
  ASSERT_TRUE(User::click(*window_->cmdHizkuntzaAldatu));
  ASSERT_TRUE(User::click(*window_->cmdWeb));
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_THAT(box_texts()[0], testing::HasSubstr("(la variable de entorno ZZ_ONLINE_DICTIONARY)"));
  EXPECT_THAT(web_windows(), IsEmpty());
  boxes_.clear();

  // Once the setting is good, the button works again.
  setenv(kOnlineDictionaryVariable, kBase, 1);
  // With a valid base the same lemma now builds its eusk address, taking the direction from the
  // default tab and option of the freshly opened window.
  ASSERT_TRUE(User::click(*window_->cmdWeb));
  EXPECT_EQ(
      calls(dictionary_web_window()).back(),
      std::string("navigate ") + kBase + "/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=etxe");
  EXPECT_THAT(box_texts(), IsEmpty());
  InterfazekoHizkuntza = 0;
}

// --- Address box and address list ---

TEST_F(WebWindowTest, TheAddressListGrowsOncePerAddressAndNotWhileBusy) {
  // shown_window leaves the home page completed, which is why kBase is already the single list
  // entry.
  frmWeb& window = shown_window();
  // The home page completed: the box shows it and the list holds it.
  EXPECT_EQ(to_utf8(window.cmbHelbidea->Text()), kBase);
  EXPECT_THAT(address_list(window), ElementsAre(kBase));

  // Typed and Enter: navigates, focus to the browser, Lehenengoa set after the navigation began.
  window.cmbHelbidea->SetText(u"");
  ASSERT_TRUE(User::type(*window.cmbHelbidea, u"http://a.test/"));
  ASSERT_TRUE(User::press_enter(window));
  EXPECT_EQ(calls(window).back(), "navigate http://a.test/");
  EXPECT_TRUE(window.brwWeb->has_focus());
  // Lehenengoa is set by the Enter path once the navigation has started.
  EXPECT_TRUE(window.Lehenengoa);
  // A frame completed while busy changes nothing.
  engine(window).events().document_complete(u"http://a.test/frame.html");
  EXPECT_EQ(to_utf8(window.cmbHelbidea->Text()), "http://a.test/");
  // The next navigation that begins is added once and clears Lehenengoa.
  engine(window).events().before_navigate(u"http://a.test/moved");
  // The first navigation to begin after Enter clears Lehenengoa and is added to the list. The
  // second only updates the box, so the list grows once per load.
  EXPECT_FALSE(window.Lehenengoa);
  engine(window).events().before_navigate(u"http://a.test/other");
  EXPECT_EQ(to_utf8(window.cmbHelbidea->Text()), "http://a.test/other");
  EXPECT_THAT(address_list(window), ElementsAre(kBase, "http://a.test/moved"));
  // Completing the load adds the address that was typed, giving three entries in the order they
  // were taken.
  engine(window).finish(u"A");
  EXPECT_THAT(address_list(window), ElementsAre(kBase, "http://a.test/moved", "http://a.test/"));

  // Choosing an address of the list goes there; the list does not grow for it again.
  ASSERT_TRUE(User::choose(*window.cmbHelbidea, 0));
  // Index 0 is kBase. Completing that load must not add it a second time, because it is already in
  // the list.
  EXPECT_EQ(calls(window).back(), std::string("navigate ") + kBase);
  engine(window).finish(u"Trobisk");
  EXPECT_THAT(address_list(window), ElementsAre(kBase, "http://a.test/moved", "http://a.test/"));
}

TEST_F(WebWindowTest, AFailedNavigationIsRetriedOnceAndTheRetryNotAgain) {
  frmWeb& window = shown_window();
  window.brwWeb->Navigate(u"http://a.test/ez");
  // A failure of the original address navigates again to the same address with two spaces and "1"
  // appended.
  engine(window).fail(404);
  EXPECT_EQ(calls(window).back(), "navigate http://a.test/ez  1");
  // The browser reports the retried address with its spaces written %20.
  const size_t before = calls(window).size();
  // The engine reports the retry with its spaces written %20. The window must recognise it as a
  // retry and not append another suffix, so each address is retried at most once.
  engine(window).events().navigate_error(u"http://a.test/ez%20%201", 404);
  EXPECT_EQ(calls(window).size(), before);
}

TEST_F(WebWindowTest, ANewWindowIsRedirectedHereOnlyForAnHttpStatusText) {
  const struct {
    const char16_t* status;
    bool redirected;
  } cases[] = {{u"http://a.test/berria", true},
               {u"https://a.test/berria", false},
               {u"HTTP://a.test/", false},
               {u"ftp://a.test/", false},
               {u"Eginda", false},
               {u"", false}};
  frmWeb& window = shown_window();
  for (const auto& c : cases) {
    SCOPED_TRACE(to_utf8(c.status));
    engine(window).events().status_text_change(c.status);
    // Every status text, redirected or not, is shown in the status bar's panel 1.
    EXPECT_EQ(window.stbEgoera->Panel(1).Text(), c.status);
    const size_t before = calls(window).size();
    EXPECT_EQ(engine(window).events().new_window(), c.redirected);
    if (c.redirected) {
      EXPECT_EQ(calls(window).back(), "navigate " + to_utf8(c.status));
    } else {
      EXPECT_EQ(calls(window).size(), before);
    }
  }
}

// The bar shows progress as a percentage of the maximum: 50 of 100 gives 50, and 1 of 3 gives
// 33.33…. A negative progress gives 0. A zero or negative maximum, progress above the maximum, or
// a pair as large as 30000000 of 40000000 leaves the bar at its earlier 40, and no error box is
// shown.
TEST_F(WebWindowTest, ProgressSetsTheBarAndIgnoresWhatItCannotShow) {
  const struct {
    int32_t progress;
    int32_t maximum;
    double value;  // the bar's value after, starting from 40
  } cases[] = {{0, 100, 0},     {-1, 100, 0}, {50, 100, 50},  {1, 3, 100.0 / 3},
               {100, 100, 100}, {5, 0, 40},   {150, 100, 40}, {30000000, 40000000, 40},
               {10, -100, 40}};
  frmWeb& window = shown_window();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + "/" + std::to_string(c.maximum));
    // The bar is reset before each case so that an unchanged value is told apart from a new one.
    window.prgNabigatzen->SetValue(40);
    engine(window).events().progress_change(c.progress, c.maximum);
    EXPECT_DOUBLE_EQ(window.prgNabigatzen->Value(), c.value);
  }
  EXPECT_THAT(box_texts(), IsEmpty());
}

TEST_F(WebWindowTest, CommandStatesAndDownloadsEnableTheirButtonsAndItems) {
  frmWeb& window = shown_window();
  auto& events = engine(window).events();
  // The back and forward states each drive both the toolbar button and the Joan menu item.
  events.command_state_change(kCommandStateBack, false);
  events.command_state_change(kCommandStateForward, true);
  EXPECT_FALSE(window.tbrWeb->Button(u"Atzera").Enabled());
  EXPECT_FALSE(window.mnuIkusiJoanAtzera->Enabled());
  EXPECT_TRUE(window.tbrWeb->Button(u"Aurrera").Enabled());
  EXPECT_TRUE(window.mnuIkusiJoanAurrera->Enabled());
  // A command id that is neither back nor forward changes nothing.
  events.command_state_change(-1, false);  // any other command: nothing
  EXPECT_TRUE(window.tbrWeb->Button(u"Aurrera").Enabled());

  events.download_begin();
  EXPECT_TRUE(window.tbrWeb->Button(u"Gelditu").Enabled());
  // Download complete disables the Gelditu button but leaves its menu item enabled.
  events.download_complete();
  EXPECT_FALSE(window.tbrWeb->Button(u"Gelditu").Enabled());
  EXPECT_TRUE(window.mnuIkusiGelditu->Enabled());
  events.title_change(u"Orri berria");
  EXPECT_EQ(window.Caption(), u"Orri berria");
}

// --- Toolbar and menus ---

TEST_F(WebWindowTest, TheToolbarHasElevenButtonsThatActByTheirCaption) {
  frmWeb& window = shown_window();
  Toolbar& toolbar = *window.tbrWeb;
  // Eleven buttons, including three separators at positions 5, 6 and 9.
  ASSERT_EQ(toolbar.ButtonCount(), 11);
  const struct {
    int32_t index;
    const char16_t* caption;  // nullptr for a separator
    std::string call;
  } buttons[] = {
      {1, u"Atzera", "back"},
      {2, u"Aurrera", "forward"},
      {3, u"Etxera", std::string("navigate ") + kBase},
      {4, u"Hiztegia", std::string("navigate ") + kBase + "/hiztegia"},
      {5, nullptr, ""},
      {6, nullptr, ""},
      {7, u"Gelditu", "stop"},
      {8, u"Freskatu", "refresh"},
      {9, nullptr, ""},
      {10, u"Gorde", "exec 4 0"},
      {11, u"Inprimatu", "exec 6 1"},
  };
  // The engine is set idle before each button is enabled and chosen.
  engine(window).set_busy(false);
  for (const auto& b : buttons) {
    ToolbarButton& button = toolbar.Button(b.index);
    SCOPED_TRACE(b.index);
    if (b.caption == nullptr) {
      EXPECT_TRUE(button.is_separator());
      continue;
    }
    EXPECT_EQ(button.Caption(), b.caption);
    // Each button's key equals its caption.
    EXPECT_EQ(button.Key(), b.caption);
    EXPECT_FALSE(button.picture().empty());
    button.SetEnabled(true);
    ASSERT_TRUE(User::choose(toolbar, b.index));
    EXPECT_EQ(calls(window).back(), b.call);
  }
  // A disabled button shows its grey picture.
  ToolbarButton& back = toolbar.Button(1);
  const StdPicture enabled = back.picture();
  back.SetEnabled(false);
  // A disabled button shows a different picture of the same 24-pixel size.
  EXPECT_NE(back.picture(), enabled);
  EXPECT_EQ(back.picture().width(), 24);
}

TEST_F(WebWindowTest, MenusCarryTheirCaptionsShortcutsAndBrowserCommands) {
  frmWeb& window = shown_window();
  const struct {
    ControlRef<Menu>* item;
    const char16_t* caption;
    const char16_t* shortcut;
    // Items with an empty call are menus or separators and are only checked for caption and
    // shortcut.
    std::string call;  // "" when the item is a menu or separator
  } items[] = {
      {&window.mnuFitxategia, u"&Fitxategia", u"", ""},
      {&window.mnuFitxategiaGordeHonela, u"Go&rde honela...", u"Ctrl+S", "exec 4 0"},
      {&window.mnuFitxategiaBanatzailea2, u"-", u"", ""},
      {&window.mnuFitxategiaPrestatuOrrialdea, u"Pre&statu orrialdea...", u"", "exec 8 0"},
      {&window.mnuFitxategiaInprimatu, u"I&nprimatu...", u"Ctrl+P", "exec 6 1"},
      {&window.mnuFitxategiaPropietateak, u"&Propietateak", u"", "exec 10 0"},
      {&window.mnuEdizioaEbaki, u"E&baki", u"", "exec 11 0"},
      {&window.mnuEdizioaKopiatu, u"&Kopiatu", u"", "exec 12 0"},
      {&window.mnuEdizioaItsatsi, u"&Itsatsi", u"", "exec 13 0"},
      {&window.mnuEdizioaHautatuDena, u"&Hautatu dena", u"", "exec 17 0"},
      {&window.mnuJoan, u"&Joan", u"", ""},
      {&window.mnuIkusiJoanAtzera, u"At&zera", u"", "back"},
      {&window.mnuIkusiJoanAurrera, u"A&urrera", u"", "forward"},
      {&window.mnuIkusiJoanEtxekoOrrialdera, u"&Etxeko orrialdera", u"",
       std::string("navigate ") + kBase},
      {&window.mnuIkusiGelditu, u"&Gelditu", u"", "stop"},
      {&window.mnuIkusiFreskatu, u"&Freskatu", u"", "refresh"},
  };
  for (const auto& i : items) {
    Menu& item = **i.item;
    SCOPED_TRACE(to_utf8(item.Name()));
    EXPECT_EQ(item.Caption(), i.caption);
    EXPECT_EQ(item.Shortcut(), i.shortcut);
    if (i.call.empty()) continue;
    ASSERT_TRUE(User::click_menu(item));
    EXPECT_EQ(calls(window).back(), i.call);
  }
  // Joan is a submenu of Ikusi, and the back item hangs under Joan.
  EXPECT_EQ(window.mnuJoan->parent_menu(), &*window.mnuIkusi);
  EXPECT_EQ(window.mnuIkusiJoanAtzera->parent_menu(), &*window.mnuJoan);
  EXPECT_EQ(window.mnuFitxategiaIrten->Caption(), u"Irte&n");
  // The Ctrl+P shortcut sends the same print command as the Inprimatu item.
  ASSERT_TRUE(User::press_shortcut(window, u"Ctrl+P"));
  EXPECT_EQ(calls(window).back(), "exec 6 1");
  ASSERT_TRUE(User::click_menu(*window.mnuFitxategiaIrten));
  // Irten unloads the window.
  EXPECT_FALSE(window.Loaded());
}

// An engine whose back and forward fail, as a browser without history does.
class FailingHistoryEngine : public ScriptedBrowserEngine {
 public:
  using ScriptedBrowserEngine::ScriptedBrowserEngine;
  // Throwing from go_back is enough to reach both the toolbar's back button and the menu's back
  // item.
  void go_back() override { throw RuntimeError(-2147467259, u"brwWeb", u"Unspecified error"); }
};

// The same failing back command is silent from the toolbar but shows the error box from the menu.
// The window stays open either way.
TEST_F(WebWindowTest, AFailureOfAMenuShowsTheErrorBoxWhileTheToolbarIgnoresIt) {
  const BrowserEngineFactory previous = desktop_.browser_engine_factory();
  desktop_.set_browser_engine_factory(
      [](BrowserEvents& events) { return std::make_unique<FailingHistoryEngine>(events); });
  frmWeb& window = shown_window();
  ASSERT_TRUE(User::choose(*window.tbrWeb, 1));
  EXPECT_THAT(box_texts(), IsEmpty());
  ASSERT_TRUE(User::click_menu(*window.mnuIkusiJoanAtzera));
  ASSERT_EQ(box_texts().size(), 1u);
  // The box text starts with the general error sentence and carries the thrown error's number.
  EXPECT_TRUE(box_texts()[0].starts_with("Ustekabeko errorea gertatu da (-2147467259 zenbakia)."))
      << box_texts()[0];
  EXPECT_TRUE(window.Visible());
  desktop_.set_browser_engine_factory(previous);
}

TEST_F(WebWindowTest, OpeningALocalFileNavigatesToItAndCancellingDoesNothing) {
  frmWeb& window = shown_window();
  std::optional<OpenFileRequest> asked;
  // The chooser records the request it was given and answers with a path, as a user picking a file
  // would.
  desktop_.set_open_file_chooser([&](const OpenFileRequest& request) -> std::optional<Text> {
    asked = request;
    return u"/tmp/orria.html";
  });
  ASSERT_TRUE(User::press_shortcut(window, u"Ctrl+O"));
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->title, u"Ireki");
  EXPECT_EQ(asked->filter, u"Web orrialdeak|*.htm;*.html|Fitxategi guztiak|*.*");
  // The chosen path is navigated to as it stands, with no scheme added.
  EXPECT_EQ(calls(window).back(), "navigate /tmp/orria.html");

  // An empty optional stands for a cancelled chooser: no navigation and no box follow.
  desktop_.set_open_file_chooser([](const OpenFileRequest&) { return std::optional<Text>(); });
  const size_t before = calls(window).size();
  ASSERT_TRUE(User::click_menu(*window.mnuFitxategiaIreki));
  EXPECT_EQ(calls(window).size(), before);
  EXPECT_THAT(box_texts(), IsEmpty());
}

// --- Busy animation and layout ---

TEST_F(WebWindowTest, TheAnimationCyclesEighteenPicturesWhileBusyAndRestsWhenIdle) {
  frmWeb& window = shown_window();
  // The list holds 19 pictures, and the 19th is the resting picture shown while idle.
  ASSERT_EQ(window.imgNabigatzenLista->Count(), 19);
  EXPECT_EQ(to_utf8(window.imgNabigatzen->Picture().name()), "nabigatzen19");
  window.brwWeb->Navigate(u"http://a.test/");
  std::vector<std::string> shown;
  // Each one-second tick while busy shows the next of pictures 1 to 18, wrapping from 18 back to
  // 1, and keeps the hourglass pointer. After 20 ticks the count has wrapped once and stands at 2.
  for (int second = 0; second < 20; ++second) {
    desktop_.advance_clock(1000);
    EXPECT_EQ(window.MousePointer(), kPointerHourglass);
    shown.push_back(to_utf8(window.imgNabigatzen->Picture().name()));
  }
  EXPECT_EQ(shown[0], "nabigatzen1");
  EXPECT_EQ(shown[17], "nabigatzen18");
  EXPECT_EQ(shown[18], "nabigatzen1");
  EXPECT_EQ(shown[19], "nabigatzen2");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "nabigatzen19"), 0);
  EXPECT_EQ(window.IrudiZenbakia, 2);

  engine(window).finish(u"A");
  // After the load completes, ticks restore the default pointer and leave the picture and
  // IrudiZenbakia where they stopped. The next busy period continues from there.
  desktop_.advance_clock(3000);
  EXPECT_EQ(window.MousePointer(), kPointerDefault);
  EXPECT_EQ(to_utf8(window.imgNabigatzen->Picture().name()), "nabigatzen2");
  EXPECT_EQ(window.IrudiZenbakia, 2);  // resumes where it stopped
}

TEST_F(WebWindowTest, TheLayoutFillsTheWindowAndSurvivesSmallHeightsAndMinimizing) {
  frmWeb& window = shown_window();
  // The browser starts below the toolbar, the address box and a further 600 twips.
  const Twips t = window.tbrWeb->Height() + window.cmbHelbidea->Height() + 600;
  ASSERT_TRUE(User::resize(window, 9000, 6000));
  // Traced for 9000 by 6000: the browser spans the full width from x 0 and fills the height left
  // between t and the status bar.
  EXPECT_EQ(window.brwWeb->place(), (Place{0, t, 9000, 6000 - t - window.stbEgoera->Height()}));
  EXPECT_EQ(window.stbEgoera->Top(), 6000 - window.stbEgoera->Height());
  EXPECT_EQ(window.stbEgoera->Width(), 9000);
  // The address box leaves 1320 twips on its right, and the busy picture is placed 600 plus 200
  // twips from the right edge.
  EXPECT_EQ(window.cmbHelbidea->Width(), 9000 - 1320);
  EXPECT_EQ(window.imgNabigatzen->Left(), 9000 - 600 - 200);
  const StatusPanel& panel = window.stbEgoera->Panel(2);
  // The progress bar is laid over status panel 2 and takes the panel's left and width and the
  // status bar's top and height.
  EXPECT_EQ(window.prgNabigatzen->place(), (Place{panel.Left(), window.stbEgoera->Top(),
                                                  panel.Width(), window.stbEgoera->Height()}));

  // Lower than the toolbar, the address box and the status bar: a browser of no height.
  ASSERT_TRUE(User::resize(window, 600, 900));
  // At 600 by 900 the sums exceed the window, so the heights and widths are clamped at zero
  // instead of going negative, and no error box is shown.
  EXPECT_EQ(window.brwWeb->Height(), 0);
  EXPECT_EQ(window.cmbHelbidea->Width(), 0);
  EXPECT_THAT(box_texts(), IsEmpty());

  // A minimized window is not laid out.
  ASSERT_TRUE(User::resize(window, 9000, 6000));
  const Place before = window.brwWeb->place();
  ASSERT_TRUE(User::minimize(window));
  // Minimizing keeps the previous placement rather than laying out the browser for a minimized
  // size.
  EXPECT_EQ(window.brwWeb->place(), before);
}

// --- Further windows and closing ---

TEST_F(WebWindowTest, ANewWindowOpensOnTheAddressBoxAndKeepsItsOwnState) {
  frmWeb& first = shown_window();
  // The new window takes the text in the address box, not the address last loaded.
  first.cmbHelbidea->SetText(u"http://a.test/leihoa");
  ASSERT_TRUE(User::press_shortcut(first, u"Ctrl+N"));
  ASSERT_EQ(web_windows().size(), 2u);
  frmWeb& second = *web_windows()[1];
  EXPECT_TRUE(second.Visible());
  // The second window first loads the home page, then the address taken from the first window, and
  // its own list starts empty.
  EXPECT_THAT(calls(second),
              ElementsAre(std::string("navigate ") + kBase, "navigate http://a.test/leihoa"));
  EXPECT_THAT(address_list(second), IsEmpty());

  // Only the second is busy: its pointer and animation move, the first's rest.
  engine(second).events().title_change(u"Bigarrena");
  engine(second).events().status_text_change(u"http://a.test/lotura");
  // Two ticks advance only the busy second window's animation to 2. The first stays idle at 0 with
  // the default pointer.
  desktop_.advance_clock(2000);
  EXPECT_EQ(second.MousePointer(), kPointerHourglass);
  EXPECT_EQ(second.IrudiZenbakia, 2);
  EXPECT_EQ(first.MousePointer(), kPointerDefault);
  EXPECT_EQ(first.IrudiZenbakia, 0);
  EXPECT_EQ(first.Caption(), u"Trobisk");
  EXPECT_EQ(second.Caption(), u"Bigarrena");
  // The status text was sent to the second window, so the first window's panel 1 stays empty.
  EXPECT_TRUE(first.stbEgoera->Panel(1).Text().empty());
  ASSERT_TRUE(User::resize(second, 8000, 5000));
  // The first window's browser keeps its own width when the second is resized.
  EXPECT_EQ(first.brwWeb->Width(), 12885);
}

TEST_F(WebWindowTest, DisconnectionClosesEveryWebWindowAndStopsTheirTimers) {
  open_document(u"Etxe.", 1069);
  open_window();
  window_->cmdWeb->SetEnabled(true);
  ASSERT_TRUE(User::click(*window_->cmdWeb));
  frmWeb& dictionary_web = dictionary_web_window();
  // Ctrl+N on the dictionary's window and then on the second one makes three web windows in all.
  ASSERT_TRUE(User::press_shortcut(dictionary_web, u"Ctrl+N"));
  ASSERT_TRUE(User::press_shortcut(*web_windows()[1], u"Ctrl+N"));
  ASSERT_EQ(web_windows().size(), 3u);
  // Closing the add-in's windows also closes and unloads every web window and leaves no frmWeb
  // form on the desktop.
  close_windows();
  EXPECT_THAT(web_windows(), IsEmpty());
  EXPECT_EQ(desktop_.find_form(u"frmWeb"), nullptr);
  EXPECT_FALSE(dictionary_web.Loaded());
  // A clock advance after closing checks that no timer of a closed window is left to tick.
  desktop_.advance_clock(5000);  // no timer of theirs is left to tick
  EXPECT_FALSE(dictionary_web.Loaded());
}

}  // namespace
}  // namespace addin
