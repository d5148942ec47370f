// The sample master template: what the add-in looks for in it, and that its controls' macros
// call the four entry points through the global object's AddIn property.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/word/application.h"

namespace {

using platform::word::Application;

// Stands in for the macro target and keeps every (object, member) call in the order it arrives.
class RecordingTarget : public platform::templates::MacroTarget {
 public:
  void CallMember(const std::u16string& object, const std::u16string& member) override {
    calls.emplace_back(object, member);
  }
  std::vector<std::pair<std::u16string, std::u16string>> calls;
};

TEST(MasterTemplateTest, HoldsTheBarTheMenuAndTheMacrosOfTheAddIn) {
  auto application = Application::Create();
  auto target = std::make_shared<RecordingTarget>();
  application->SetMacroTarget(target);
  auto add_in = application->AddIns()->Add(u"" ZZ_MASTER_TEMPLATE, true);
  // The add-in is registered under the template's file name.
  ASSERT_EQ(add_in->Name(), u"TrbZUZU0600.dot");

  auto bar = application->CommandBars()->Item(u"Trobisk ZA/NO Hiztegia");
  auto popup = bar->FindControl(u"Kontsulta");
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->AsPopup(), nullptr);

  // The document uses language id 1069, the same id as the benchmark's Basque documents.
  application->Documents()->Add(u"etxea", 1069);
  auto menu = application->ActiveDocument()
                  ->CommandBars()
                  ->Item(u"Menu Bar")
                  ->Controls()
                  ->Item(u"Trobisk ZA/NO Hiztegia")
                  ->AsPopup();
  ASSERT_NE(menu, nullptr);
  auto menu_popup = menu->Controls()->Item(u"Kontsulta ZA/N&O")->AsPopup();
  ASSERT_NE(menu_popup, nullptr);

  // The six Execute calls run in the same order as the expected list below, because the comparison
  // is order-sensitive.
  popup->Execute();
  menu_popup->Execute();
  bar->Controls()->Item(2)->Execute();
  bar->Controls()->Item(3)->Execute();
  menu->Controls()->Item(2)->Execute();
  menu->Controls()->Item(3)->Execute();
  using Call = std::pair<std::u16string, std::u16string>;
  // The list must match exactly: any extra, missing or reordered macro call fails the test, and
  // every call must go through the AddIn object.
  EXPECT_EQ(target->calls, (std::vector<Call>{
                               {u"AddIn", u"Kontsulta_Eguneratu_ZUZU"},
                               {u"AddIn", u"Menuko_Kontsulta_Eguneratu_ZUZU"},
                               {u"AddIn", u"Informazio_Gehiago_Erakutsi_ZUZU"},
                               {u"AddIn", u"About_Leihoa_Erakutsi_ZUZU"},
                               {u"AddIn", u"Informazio_Gehiago_Erakutsi_ZUZU"},
                               {u"AddIn", u"About_Leihoa_Erakutsi_ZUZU"},
                           }));
}

}  // namespace
