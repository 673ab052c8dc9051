#pragma once
// The nine capacity methods, numbered as the project numbers them
// (CapacityMethods, LoadTransferMethod), with their report texts.
#include <string_view>

#include "methods/method_result.h"

namespace kestro {

enum class Method : int {
  Fhwa = 1,
  Usace = 2,
  Lambda = 3,
  Api = 4,
  UserSpecified = 5,
  Ngi = 6,
  IcpMtd = 7,
  Fugro = 8,
  Uwa = 9,
};

struct MethodInfo {
  Method method;
  MethodIndex pipelineIndex;
  std::string_view echoLine;  // input echo: load-transfer and capacity method lines
  int titleIndent;            // the title box of its table: m blanks, k asterisks
  int titleWidth;
  std::string_view title;
};

const MethodInfo& methodInfo(Method method);
inline const MethodInfo& methodInfo(int number) { return methodInfo(static_cast<Method>(number)); }

}  // namespace kestro
