// The dictionary window's procedures that live beside its shell: the lookup of the current word
// with the rendering of its lemmas, categories and translations, and the sentence tab's walk
// through the document with the putting of a translation into the text. The shell calls them
// through this interface; make_window_lookup gives the add-in's own.
#ifndef ZZ_ADDIN_WINDOWS_WINDOW_LOOKUP_H_
#define ZZ_ADDIN_WINDOWS_WINDOW_LOOKUP_H_

#include <memory>

namespace addin {

class frmInformazioGehiago;

class WindowLookup {
 public:
  virtual ~WindowLookup() = default;

  // Connects these procedures' own event handlers to the window's controls (the lemma and
  // category lists, the four move buttons, the sentence box, the put-into-the-text and web
  // buttons). Runs at every load of the window, at the end of its design-time state.
  virtual void connect_events() = 0;

  // Looks up the window's HitzarenTestua under UnekoHizkuntza and fills the lemma, category and
  // translation controls, setting the direction pictures.
  virtual void HitzaBilatu() = 0;
  // Loads the current sentence and word from the word processor's selection into the sentence
  // tab and looks the word up. Traps its own errors.
  virtual void EsaldiaKargatu() = 0;
  // Removes the highlight of the current word in the sentence box. Traps its own errors.
  virtual void NabarmentzeaKendu() = 0;
  // Puts the chosen translation line into the document. Traps its own errors.
  virtual void OrdainaTesturaEraman() = 0;
};

// Returns the add-in's lookup procedures for `window`, which must outlive them.
std::unique_ptr<WindowLookup> make_window_lookup(frmInformazioGehiago& window);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WINDOW_LOOKUP_H_
