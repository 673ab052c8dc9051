#pragma once
// The two numberings of the nine capacity methods.
namespace kestro {

// As the project numbers them: CapacityMethods flags, LoadTransferMethod.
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
inline constexpr int kMethodCount = 9;

// As the tip pipeline numbers them (its method index).
enum class MethodIndex : int {
  Fhwa = 1,
  Usace = 2,
  Lambda = 3,
  Api = 4,
  Ngi = 5,
  IcpMtd = 6,
  Fugro = 7,
  Uwa = 8,
  UserSpecified = 9,
};

}  // namespace kestro
