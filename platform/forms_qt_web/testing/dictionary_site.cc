// The test dictionary's pages.
#include "platform/forms_qt_web/testing/dictionary_site.h"

#include <string>
#include <thread>

namespace platform::forms_qt_web {
namespace {

// The body's margin is zero, so a coloured background fills the view to its edges. Title, style
// and body go into the markup as given.
std::string page(const std::string& title, const std::string& style, const std::string& body) {
  return "<!DOCTYPE html><html><head><title>" + title + "</title><style>body{margin:0;" + style +
         "}</style></head><body>" + body + "</body></html>";
}

// An absolute address on this server, as a page names it in a link.
std::string here(const httplib::Request& request, const std::string& path) {
  return "http://" + request.get_header_value("Host") + path;
}

}  // namespace

void dictionary_site(httplib::Server& server) {
  server.Get("/", [](const httplib::Request&, httplib::Response& response) {
    // The background is kHomeColour.
    response.set_content(page("Trobisk etxea", "background:#339999", "<h1>Etxea</h1>"),
                         "text/html; charset=utf-8");
  });
  server.Get("/hiztegia", [](const httplib::Request&, httplib::Response& response) {
    // The link is relative and leads to the headword page served below.
    response.set_content(
        page("Hiztegia", "background:#990066",
             "<a href='/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus=etxe'>etxe</a>"),
        "text/html; charset=utf-8");
  });
  // A parameter missing from the query reads as an empty string, so with neither present the title
  // is a single space.
  server.Get("/hiztegia/hizt.asp",
             [](const httplib::Request& request, httplib::Response& response) {
               // The query's bytes are the headword in Windows-1252; the page says so.
               response.set_content(page(request.get_param_value("hizkuntza") + " " +
                                             request.get_param_value("sarrerasort_eus"),
                                         "", "<p>Sarrera</p>"),
                                    "text/html; charset=windows-1252");
             });
  server.Get("/markoak", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(
        page("Markoak", "", "<iframe src='/markoak/a'></iframe><iframe src='/markoak/b'></iframe>"),
        "text/html; charset=utf-8");
  });
  // A regex route: matches[1] holds the captured a or b, giving titles such as "Markoa a".
  server.Get(R"(/markoak/(a|b))", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(page("Markoa " + std::string(request.matches[1]), "", "<p>Markoa</p>"),
                         "text/html; charset=utf-8");
  });
  // target='_blank' asks the engine for a new window. The absolute href keeps it on this server,
  // and the block covering the top left means a click there hits the link.
  server.Get("/leihoa", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(
        page("Leihoa", "",
             "<a id='berria' target='_blank' href='" + here(request, "/hiztegia") +
                 "' style='position:absolute;left:0;top:0;width:400px;height:200px;"
                 "display:block;background:#ddd'>Leiho berria</a>"),
        "text/html; charset=utf-8");
  });
  server.Get("/motela", [](const httplib::Request&, httplib::Response& response) {
    // Sleeps on the thread serving this request, so the answer comes only after kSlowPage.
    std::this_thread::sleep_for(kSlowPage);
    response.set_content(page("Motela", "", "<p>Motela</p>"), "text/html; charset=utf-8");
  });
  // This handler runs for error statuses such as an unmatched route. Only a 404 gets a page of its
  // own, and other statuses, such as the loopback server's 503, keep what they had.
  server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.status == 404) {
      response.set_content(page("Ez dago", "", "<p>Ez dago</p>"), "text/html; charset=utf-8");
    }
  });
}

}  // namespace platform::forms_qt_web
