// A form's state as a text tree, for the host's command line and for tests: one line per
// control, indented under its container, with its kind, name, caption or text, list items and
// selection, and its flags (disabled, hidden, not shown, focus), tooltip, picture and the rich
// text's formatted runs.
//
//   form frmExample "Trobisk" visible normal 7395x6300 focus=txtHitza
//     tabs karpetak tabs=["E&saldia aztertu"*,"Ko&ntsultatu"]
//       [tab 0]
//         rich rtxtHitzaEtaIngurunea text="Etxe zuria." runs=[0+5 #FF0000 bold]
//       [tab 1]
//         text txtHitza text="" focus
//     combo cmbLema items=["etxe"*,"etxea"] disabled
//     image imgMarra2 picture=marraberdea2
#ifndef ZZ_PLATFORM_FORMS_FORM_DUMP_H_
#define ZZ_PLATFORM_FORMS_FORM_DUMP_H_

#include <string>

namespace platform::forms {

class Form;

// Returns the tree of `form` in UTF-8, each line ended by "\n"; a form that is not loaded is
// one line "form <name> not loaded". Texts are quoted with "\" before each " and \, and a line
// break written as \n. Colours are written #BBGGRR, as the platform's colour values read.
std::string form_dump(const Form& form);

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_FORM_DUMP_H_
