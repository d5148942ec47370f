// The pages of a small online dictionary for the web engine's tests, served by LoopbackServer:
//   /                      the home page, title "Trobisk etxea", green
//   /hiztegia              the front page, title "Hiztegia", fuchsia, with a link to a headword
//   /hiztegia/hizt.asp     a headword's page by query: title "<hizkuntza> <sarrerasort_eus>",
//                          the bytes of the query read as Windows-1252
//   /markoak               a page of two frames, /markoak/a and /markoak/b, title "Markoak"
//   /leihoa                a link that opens a new window on the front page, covering the
//                          page's top left 400×200 pixels
//   /motela                a page that takes kSlowPage to come
//   anything else          404 with a page of its own
#ifndef ZZ_PLATFORM_FORMS_QT_WEB_TESTING_DICTIONARY_SITE_H_
#define ZZ_PLATFORM_FORMS_QT_WEB_TESTING_DICTIONARY_SITE_H_

#include <httplib.h>

#include <chrono>

namespace platform::forms_qt_web {

inline constexpr std::chrono::milliseconds kSlowPage{3000};
// The colours of the home page and the front page, #RRGGBB.
inline constexpr unsigned kHomeColour = 0x339999;
inline constexpr unsigned kFrontColour = 0x990066;

void dictionary_site(httplib::Server& server);

}  // namespace platform::forms_qt_web

#endif  // ZZ_PLATFORM_FORMS_QT_WEB_TESTING_DICTIONARY_SITE_H_
