// Tests of the application object: documents and errors, events, languages, add-ins,
// templates and macros.
#include "platform/word/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/commandbars/host_errors.h"
#include "platform/errors/runtime_error_matchers.h"

namespace platform::word {
namespace {

// Records each closing document's name and each new selection's text, and answers every close with
// cancel_close.
class RecordingSink : public ApplicationEvents {
 public:
  void DocumentBeforeClose(const std::shared_ptr<Document>& doc, bool& cancel) override {
    closing.push_back(doc->Name());
    cancel = cancel_close;
  }
  void WindowSelectionChange(const std::shared_ptr<Selection>& sel) override {
    selections.push_back(sel->Text());
  }

  bool cancel_close = false;
  std::vector<std::u16string> closing;
  std::vector<std::u16string> selections;
};

// Records each call a macro makes as "object.member".
class RecordingTarget : public templates::MacroTarget {
 public:
  void CallMember(const std::u16string& object, const std::u16string& member) override {
    calls.push_back(object + u"." + member);
  }
  std::vector<std::u16string> calls;
};

class ApplicationTest : public ::testing::Test {
 protected:
  // A fresh application per test, with no document open.
  std::shared_ptr<Application> application_ = Application::Create();
};

TEST_F(ApplicationTest, WithNoDocumentOpenTheDocumentMembersRaise) {
  EXPECT_THAT([&] { application_->ActiveDocument(); }, RaisesRuntimeError(host::kNoDocument));
  EXPECT_THAT([&] { application_->ActiveWindow(); }, RaisesRuntimeError(host::kNoDocument));
  EXPECT_THAT([&] { application_->Selection(); }, RaisesRuntimeError(host::kObjectMissing));
  // The document just added becomes the active one, and the active window belongs to it.
  auto document = application_->Documents()->Add(u"bat", 1069);
  EXPECT_EQ(application_->ActiveDocument(), document);
  EXPECT_EQ(application_->ActiveWindow()->Document(), document);
  // Closing the only document leaves none active, so the members raise again.
  document->Close();
  EXPECT_THAT([&] { application_->ActiveDocument(); }, RaisesRuntimeError(host::kNoDocument));
}

TEST_F(ApplicationTest, SettingsAndState) {
  EXPECT_EQ(application_->Version(), u"10.0");
  application_->SetVersion(u"9.0");
  EXPECT_EQ(application_->Version(), u"9.0");
  std::vector<std::u16string> shown;
  application_->SetStatusBarListener([&](const std::u16string& text) { shown.push_back(text); });
  application_->SetStatusBar(u"Itxaron");
  EXPECT_EQ(application_->StatusBar(), u"Itxaron");
  application_->SetStatusBar(u"");
  EXPECT_EQ(application_->StatusBar(), u"");
  // The listener hears both texts in order, the empty one too.
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"Itxaron", u""}));
  auto document = application_->Documents()->Add(u"bat", 1069);
  // Null until set, which stands for the Normal template.
  EXPECT_EQ(application_->CustomizationContext(), nullptr);
  application_->SetCustomizationContext(application_->ActiveDocument());
  EXPECT_EQ(application_->CustomizationContext(), document);
  EXPECT_EQ(document->Kind(), kDocumentNotSpecified);
  document->SetKind(kDocumentEmail);
  EXPECT_EQ(document->Kind(), kDocumentEmail);
  // Compares shared_ptrs: the document uses the application's own command bars object.
  EXPECT_EQ(document->CommandBars(), application_->CommandBars());
}

TEST_F(ApplicationTest, SelectionChangesAreRaisedOnlyWhenTheSelectionMoves) {
  auto sink = std::make_shared<RecordingSink>();
  const int32_t cookie = application_->Advise(sink);
  auto document = application_->Documents()->Add(u"etxe zuria", 1069);
  auto selection = application_->Selection();
  document->Range(5, 10)->Select();
  document->Range(5, 10)->Select();  // already there
  selection->SetRange(0, 0);
  selection->SetEnd(4);
  document->Range(0, 4)->SetText(u"kale");  // the selection's ends do not change
  document->Range(7, 7)->SetText(u"xx");    // an edit elsewhere moves nothing that is raised
  // Three events in order, each recording the selection's text when it was raised; the repeated
  // Select and both edits raise none.
  EXPECT_EQ(sink->selections, (std::vector<std::u16string>{u"zuria", u"e", u"etxe"}));
  application_->Unadvise(cookie);
  selection->SetRange(1, 1);
  // After Unadvise the SetRange is not recorded.
  EXPECT_EQ(sink->selections.size(), 3u);

  application_->Advise(std::make_shared<RecordingSink>());  // gone at once: never called
  // The sink expired as soon as Advise returned, so this change must skip it without failing.
  selection->SetRange(2, 2);
}

TEST_F(ApplicationTest, WritingThroughTheSelectionKeepsItOnTheNewText) {
  application_->Documents()->Add(u"etxe zuria", 1069);
  auto selection = application_->Selection();
  selection->SetRange(5, 10);
  // The selection now spans the replacement text, and InsertAfter widens it to cover the appended
  // text too.
  selection->SetText(u"gorria");
  EXPECT_EQ(selection->Text(), u"gorria");
  selection->InsertAfter(u" bai");
  EXPECT_EQ(selection->Text(), u"gorria bai");
}

TEST_F(ApplicationTest, ClosingRaisesTheEventAndCanBeCancelled) {
  auto sink = std::make_shared<RecordingSink>();
  application_->Advise(sink);
  auto first = application_->Documents()->Add(u"bat", 1069);
  auto second = application_->Documents()->Add(u"bi", 1069);
  sink->cancel_close = true;
  // Cancelled: both documents stay open.
  second->Close();
  EXPECT_EQ(application_->Documents()->Count(), 2);
  sink->cancel_close = false;
  second->Close();
  // Both attempts raised the event; Name() gives Document2, not the "bi" passed to Add.
  EXPECT_EQ(sink->closing, (std::vector<std::u16string>{u"Document2", u"Document2"}));
  EXPECT_EQ(application_->Documents()->Count(), 1);
  EXPECT_EQ(application_->ActiveDocument(), first);
  // A closed document's members raise kObjectGone.
  EXPECT_THAT([&] { second->ActiveWindow(); }, RaisesRuntimeError(host::kObjectGone));
}

TEST_F(ApplicationTest, LanguagesHaveNames) {
  auto languages = application_->Languages();
  EXPECT_EQ(languages->Item(1069)->Name(), u"Basque");
  EXPECT_EQ(languages->Item(1036)->Name(), u"French (France)");
  for (int32_t id : {1034,  2058,  3082,  4106,  5130,  6154,  7178,  8202,  9226,  10250,
                     11274, 12298, 13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490}) {
    // rfind at position 0 is a prefix test: each of the twenty ids must give a name starting
    // "Spanish (".
    EXPECT_EQ(languages->Item(id)->Name().rfind(u"Spanish (", 0), 0u) << id;
  }
  // An id with no language raises kNoSuchMember.
  EXPECT_THAT([&] { languages->Item(12345); }, RaisesRuntimeError(host::kNoSuchMember));
}

class AddInsTest : public ApplicationTest {
 protected:
  // Each test gets a freshly written a.dot, and TearDown removes the whole folder.
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    templates::write_template_file(Path("a.dot"), Content());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::u16string Path(const std::string& name) const {
    const std::string path = (folder_ / name).string();
    // Each char of the path becomes one char16_t.
    return std::u16string(path.begin(), path.end());
  }

  static templates::TemplateContent Content() {
    templates::ControlSpec popup{10, u"Kontsulta", u"Kontsulta", 0, false, u"Eguneratu", {}};
    templates::ControlSpec menu{10, u"Trobisk", u"", 0, false, u"", {popup}};
    // One bar of its own holding a control whose action is the macro Eguneratu, one control for
    // the existing "Menu Bar" holding that same control, and Eguneratu calling
    // AddIn.Kontsulta_Eguneratu_ZUZU.
    return {{{u"Trobisk ZA/NO Hiztegia", {popup}}, {u"Menu Bar", {menu}}},
            {{u"Eguneratu", {{u"AddIn", u"Kontsulta_Eguneratu_ZUZU"}}}}};
  }

  // The process id keeps concurrently running test processes from sharing a folder.
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("zz_addins_test_" + std::to_string(getpid()));
};

TEST_F(AddInsTest, InstallingPutsTheBarsInAndDeletingTakesThemOut) {
  auto bars = application_->CommandBars();
  // The built-in count, to show that the add-in adds exactly one control to the existing bar and
  // deleting takes it back.
  const int32_t menus = bars->Item(u"Menu Bar")->Controls()->Count();
  auto add_in = application_->AddIns()->Add(Path("a.dot"), true);
  EXPECT_TRUE(add_in->Installed());
  EXPECT_EQ(application_->AddIns()->Item(u"a.dot"), add_in);
  // A bar the template creates appears under its own name with its control.
  EXPECT_NE(bars->Item(u"Trobisk ZA/NO Hiztegia")->FindControl(u"Kontsulta"), nullptr);
  EXPECT_EQ(bars->Item(u"Menu Bar")->Controls()->Count(), menus + 1);
  EXPECT_EQ(application_->AddIns()->Add(Path("a.dot"), true), add_in);  // read once

  add_in->Delete();
  // The created bar is gone after Delete, so looking it up raises kInvalidArgument.
  EXPECT_THAT([&] { bars->Item(u"Trobisk ZA/NO Hiztegia"); },
              RaisesRuntimeError(host::kInvalidArgument));
  EXPECT_EQ(bars->Item(u"Menu Bar")->Controls()->Count(), menus);
  EXPECT_THAT([&] { application_->AddIns()->Item(u"a.dot"); },
              RaisesRuntimeError(host::kNoSuchMember));
  // Delete also took the template out of Templates, and the add-in's own members now raise.
  EXPECT_THAT([&] { application_->Templates()->Item(Path("a.dot")); },
              RaisesRuntimeError(host::kNoSuchMember));
  EXPECT_THAT([&] { add_in->Name(); }, RaisesRuntimeError(host::kObjectGone));
}

TEST_F(AddInsTest, AnAddInHeldOnlyByTheListCanDeleteItself) {
  application_->AddIns()->Add(Path("a.dot"), true);
  // Only a raw pointer is kept, so add_ins_ holds the last reference when Delete runs.
  AddIn* add_in = application_->AddIns()->Item(u"a.dot").get();
  add_in->Delete();  // no reference of the caller's keeps it alive
  EXPECT_THAT([&] { application_->AddIns()->Item(u"a.dot"); },
              RaisesRuntimeError(host::kNoSuchMember));
}

TEST_F(AddInsTest, TemplatesAreFoundByFullNameWithEitherSeparator) {
  application_->AddIns()->Add(Path("a.dot"), false);
  std::u16string windows_path = Path("a.dot");
  for (char16_t& c : windows_path) {
    if (c == u'/') c = u'\\';
  }
  // Found although the stored path uses '/' and this one '\\'.
  auto loaded = application_->Templates()->Item(windows_path);
  EXPECT_EQ(loaded->Name(), u"a.dot");
  loaded->SetSaved(false);
  loaded->SetSaved(true);
  // Saved reads back the last value set.
  EXPECT_TRUE(loaded->Saved());
  // Not installed: its bars are not in.
  EXPECT_THAT([&] { application_->CommandBars()->Item(u"Trobisk ZA/NO Hiztegia"); },
              RaisesRuntimeError(host::kInvalidArgument));
}

TEST_F(AddInsTest, UnreadableTemplatesRaise) {
  EXPECT_THAT([&] { application_->AddIns()->Add(Path("missing.dot"), true); },
              RaisesRuntimeError(host::kFileNotFound));
  // A copy of a.dot cut to 40 bytes is a file that exists but cannot be read as a template.
  std::filesystem::copy_file(folder_ / "a.dot", folder_ / "bad.dot");
  std::filesystem::resize_file(folder_ / "bad.dot", 40);
  EXPECT_THAT([&] { application_->AddIns()->Add(Path("bad.dot"), true); },
              RaisesRuntimeError(host::kBadTemplate));
  // Neither failure added an add-in.
  EXPECT_EQ(application_->AddIns()->Count(), 0);
}

TEST_F(AddInsTest, ControlsRunTheInstalledMacros) {
  auto target = std::make_shared<RecordingTarget>();
  auto add_in = application_->AddIns()->Add(Path("a.dot"), true);
  auto popup =
      application_->CommandBars()->Item(u"Trobisk ZA/NO Hiztegia")->FindControl(u"Kontsulta");
  // With no target set, the control's action fails with kObjectMissing, as Run does.
  EXPECT_THAT([&] { popup->Execute(); },
              RaisesRuntimeError(host::kObjectMissing));  // no target yet
  application_->SetMacroTarget(target);
  popup->Execute();
  application_->Run(u"Eguneratu");
  // One call through the control and one through Run, each recorded once.
  EXPECT_EQ(target->calls, (std::vector<std::u16string>{u"AddIn.Kontsulta_Eguneratu_ZUZU",
                                                        u"AddIn.Kontsulta_Eguneratu_ZUZU"}));
  EXPECT_THAT([&] { application_->Run(u"Ez"); }, RaisesRuntimeError(host::kNoSuchMacro));
  add_in->SetInstalled(false);
  // Uninstalled, the add-in's macros can no longer be found.
  EXPECT_THAT([&] { application_->Run(u"Eguneratu"); }, RaisesRuntimeError(host::kNoSuchMacro));
}

TEST_F(AddInsTest, SavingLeavesTemporaryControlsOut) {
  application_->AddIns()->Add(Path("a.dot"), true);
  auto popup = application_->CommandBars()
                   ->Item(u"Trobisk ZA/NO Hiztegia")
                   ->FindControl(u"Kontsulta")
                   ->AsPopup();
  popup->Controls()->Add(commandbars::kControlButton, true)->SetCaption(u"temporary");
  // One temporary and one lasting button are added under the popup before saving.
  popup->Controls()->Add(commandbars::kControlButton, false)->SetCaption(u"lasting");
  auto loaded = application_->Templates()->Item(Path("a.dot"));
  loaded->SetSaved(false);
  loaded->Save();
  EXPECT_TRUE(loaded->Saved());

  templates::TemplateContent expected = Content();
  // Only the lasting button is expected back, under the popup in the template's own bar.
  expected.bars[0].controls[0].controls.push_back({1, u"lasting", u"", 0, false, u"", {}});
  std::swap(expected.bars[0], expected.bars[1]);  // saved in the application's order of bars
  // Reading the file back compares the saved content whole, macros included.
  EXPECT_EQ(templates::read_template_file(Path("a.dot")), expected);
}

}  // namespace
}  // namespace platform::word
