#pragma once
// The nine capacity methods with their pipeline index and report texts.
#include <string_view>

#include "methods/method_numbers.h"

namespace kestro {

struct MethodInfo {
  Method method;
  MethodIndex pipelineIndex;
  std::string_view echoLine;  // input echo: load-transfer and capacity method lines
  int titleIndent;            // the title box of its table: m blanks, k asterisks
  int titleWidth;
  std::string_view title;
  // The cone methods: a row of the table is this pile's friction down to that
  // penetration, not the capacity of a pile ending there.
  bool frictionDependsOnTheTip = false;
};

const MethodInfo& methodInfo(Method method);
inline const MethodInfo& methodInfo(int number) { return methodInfo(static_cast<Method>(number)); }

}  // namespace kestro
