// The wildcard comparison. The pattern is first read into tokens, each of which but "*"
// matches exactly one character; the match then runs greedily, going back only to the last
// "*" seen, which is enough when every other token is one character wide. That keeps the
// work within (text length) x (pattern length) steps however many "*" the pattern holds.
#include "platform/text/like.h"

#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Token {
  enum Kind { kStar, kAnyChar, kDigit, kLiteral, kList };
  explicit Token(Kind kind, char16_t literal = 0) : kind(kind), literal(literal) {}

  Kind kind;
  char16_t literal;                                   // kLiteral
  bool negated = false;                               // kList: "[!...]"
  std::vector<std::pair<char16_t, char16_t>> ranges;  // kList: inclusive ranges
};

// Reads the list between "[" and "]" (both excluded). A hyphen at the start or the end of the
// list stands for itself; elsewhere it joins a range, which must not run downwards. Returns
// nothing for a downward range. "[]" is an empty token and is dropped by the caller; "[!]"
// matches any one character.
std::optional<Token> read_list(std::u16string_view list) {
  Token token(Token::kList);
  if (!list.empty() && list[0] == u'!') {
    token.negated = true;
    list.remove_prefix(1);
  }
  size_t i = 0;
  while (i < list.size()) {
    if (i + 2 < list.size() && list[i + 1] == u'-') {
      if (list[i] > list[i + 2]) return std::nullopt;
      token.ranges.emplace_back(list[i], list[i + 2]);
      i += 3;
    } else {
      token.ranges.emplace_back(list[i], list[i]);
      i += 1;
    }
  }
  return token;
}

// Returns the tokens of `pattern`, runs of "*" folded into one, or nothing when the pattern is
// malformed (an unclosed "[" or a downward range).
std::optional<std::vector<Token>> read_pattern(std::u16string_view pattern) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char16_t c = pattern[i];
    if (c == u'*') {
      if (tokens.empty() || tokens.back().kind != Token::kStar) tokens.emplace_back(Token::kStar);
    } else if (c == u'?') {
      tokens.emplace_back(Token::kAnyChar);
    } else if (c == u'#') {
      tokens.emplace_back(Token::kDigit);
    } else if (c == u'[') {
      size_t close = pattern.find(u']', i + 1);
      if (close == std::u16string_view::npos) return std::nullopt;
      std::u16string_view list = pattern.substr(i + 1, close - i - 1);
      i = close;
      if (list.empty()) continue;
      std::optional<Token> token = read_list(list);
      if (!token) return std::nullopt;
      tokens.push_back(std::move(*token));
    } else {
      tokens.emplace_back(Token::kLiteral, c);
    }
  }
  return tokens;
}

bool matches_one(const Token& token, char16_t c) {
  switch (token.kind) {
    case Token::kAnyChar:
      return true;
    case Token::kDigit:
      return c >= u'0' && c <= u'9';
    case Token::kLiteral:
      return c == token.literal;
    case Token::kList: {
      bool in_list = false;
      for (const auto& [low, high] : token.ranges) {
        if (c >= low && c <= high) in_list = true;
      }
      return in_list != token.negated;
    }
    case Token::kStar:
      break;
  }
  return false;
}

}  // namespace

bool like(std::u16string_view text, std::u16string_view pattern) {
  std::optional<std::vector<Token>> tokens = read_pattern(pattern);
  if (!tokens) return false;
  size_t t = 0, p = 0;
  // The last "*" seen and the text position it has been stretched to.
  std::optional<size_t> star_token;
  size_t star_text = 0;
  while (t < text.size()) {
    if (p < tokens->size() && (*tokens)[p].kind == Token::kStar) {
      star_token = p++;
      star_text = t;
    } else if (p < tokens->size() && matches_one((*tokens)[p], text[t])) {
      ++p;
      ++t;
    } else if (star_token) {
      p = *star_token + 1;
      t = ++star_text;
    } else {
      return false;
    }
  }
  while (p < tokens->size() && (*tokens)[p].kind == Token::kStar) ++p;
  return p == tokens->size();
}

}  // namespace platform
