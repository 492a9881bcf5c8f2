#pragma once
// Why a document could not be parsed, in words a user can act on. The parser's own reports are
// collected here while it runs, so none of them reaches stderr.
#include <string>

struct _xmlError;
struct _xmlParserCtxt;

namespace cl {

// Takes every report of libxml2 on this thread for its lifetime and restores the handlers after.
class TParserReports {
 public:
  TParserReports();
  ~TParserReports();
  TParserReports(const TParserReports&) = delete;
  TParserReports& operator=(const TParserReports&) = delete;

  // Whether bytes could not be converted from the document's encoding.
  bool EncodingFailed() const { return m_encodingFailed; }

 private:
  using GenericHandler = void (*)(void*, const char*, ...);
  using StructuredHandler = void (*)(void*, _xmlError*);
  static void Note(void* self, _xmlError* error);

  GenericHandler m_savedGeneric;
  void* m_savedGenericContext;
  StructuredHandler m_savedStructured;
  void* m_savedStructuredContext;
  bool m_encodingFailed = false;
};

// The reason of a parse that gave no well-formed document, for DocumentError.
std::string ReasonOfFailedParse(const _xmlParserCtxt& context, const TParserReports& reports);

}  // namespace cl
