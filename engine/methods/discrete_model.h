#pragma once
// The discretised soil profile and pile every method works on.
//
// The profile (after thin layers are snapped to the increment) is cut into N
// equal segments of length dz from the ground surface down; each segment
// carries the soil properties interpolated at its mid-depth. Effective
// vertical stress is held at 2N + 1 nodes: node 0 is the top of segment 1,
// node 2i − 1 the bottom of segment i and node 2i the top of segment i + 1
// (the same depth, so that a value may jump at a segment boundary). The pile
// is pushed through the model in steps of dz: penetrations L(k), k = 0..n.
#include <array>
#include <vector>

#include "engine_input.h"
#include "precision.h"

namespace kestro {

struct Segment {
  double zTop = 0, zBot = 0, length = 0;
  double soilType = 0;
  std::array<double, kFieldCount + 1> field{};  // fields 3..17 of the profile, interpolated

  double& operator[](int f) { return field[static_cast<size_t>(f)]; }
  double operator[](int f) const { return field[static_cast<size_t>(f)]; }
  bool isSand() const { return soilType == 1.0; }
};

// Values at the top and the bottom of a segment.
struct NodePair {
  double top = 0;
  double bottom = 0;
};

class DiscreteModel {
 public:
  // Segments the profile needs: int(SoilDepth / dz + 1e-6), computed without
  // overflow for absurd inputs (the caller checks it against the limit).
  static double segmentCountFor(const EngineInput& input);

  // Builds segments, stresses and the penetration grid for one computation
  // pass. `profile` holds the soil points and is snapped in place (snapping
  // twice changes nothing). Precondition: 1 ≤ segment count ≤ 500.
  void build(const EngineInput& input, std::vector<ProfilePoint>& profile);

  int segmentCount() const { return n_; }
  Segment& segment(int i) { return segments_[static_cast<size_t>(i)]; }
  const Segment& segment(int i) const { return segments_[static_cast<size_t>(i)]; }

  // Effective vertical stress at node 0..2N (ksf or kPa).
  double& stress(int node) { return nodeStress_[static_cast<size_t>(node)]; }
  double stress(int node) const { return nodeStress_[static_cast<size_t>(node)]; }
  double stressTop(int i) const { return stress(2 * i - 2); }
  double stressBottom(int i) const { return stress(2 * i - 1); }
  // The stress held constant below the critical depth.
  double limitedStress(int node) const { return limitedNodeStress_[static_cast<size_t>(node)]; }

  // Penetration grid: steps k = 0..lastStep(), L(k) built by adding dz.
  int lastStep() const { return steps_; }
  double penetration(int k) const { return grid_[static_cast<size_t>(k)]; }
  const std::vector<double>& grid() const { return grid_; }
  double soilTypeAtStep(int k) const { return soilTypeAtStep_[static_cast<size_t>(k)]; }

  // The segment containing a depth (a depth on a boundary belongs to the
  // segment above it; the ground surface to segment 1), never beyond N: the
  // first segment whose bottom, summed from the segment lengths, the depth
  // does not pass by more than the depth tolerance.
  int segmentAt(double depth) const;

  // segmentAt for a run of depths that never decrease (a depth above the one
  // before starts the search afresh), each found by stepping on from the
  // segment found last: linear in the run, however long. The model must
  // outlive the walker.
  class SegmentWalker {
   public:
    explicit SegmentWalker(const DiscreteModel& model) : model_(model) {}
    int at(double depth) {
      if (!(depth >= last_)) s_ = 1;  // also a NaN
      last_ = depth;
      while (s_ < model_.n_ && model_.passes(depth, s_)) ++s_;
      return s_;
    }

   private:
    const DiscreteModel& model_;
    int s_ = 1;
    double last_ = 0.0;
  };
  // segmentAt(penetration(k)), found once when the grid is built.
  int segmentAtStep(int k) const { return stepSegment_[static_cast<size_t>(k)]; }
  // The segment that begins at L(k): k + 1, or the deepest segment when the
  // increment is so coarse that the profile ends first.
  int segmentBeginningAt(int k) const { return k + 1 <= n_ ? k + 1 : n_; }

  double dz() const { return dz_; }

 private:
  // Whether a depth lies below the summed bottom of segment i by more than
  // the depth tolerance.
  bool passes(double depth, int i) const { return depth - summedBottom_[static_cast<size_t>(i)] > kDepthTolerance; }
  void buildSegments(const EngineInput& input, const std::vector<ProfilePoint>& profile);
  void buildSegmentIndex();
  void buildStresses(const EngineInput& input);
  void buildGrid(const EngineInput& input);

  double dz_ = 0;
  int n_ = 0;
  std::vector<Segment> segments_;     // 1..N
  std::vector<double> summedBottom_;  // 1..N: length(1) + … + length(i)
  std::vector<double> nodeStress_;
  std::vector<double> limitedNodeStress_;
  double criticalDepth_ = 0;
  int steps_ = 0;
  std::vector<double> grid_;
  std::vector<double> soilTypeAtStep_;
  std::vector<int> stepSegment_;
};

// Thin layers made one increment thick or merged away: a gap below dz/2
// closes, a gap below dz widens to dz. Only the points at the moved boundary
// change; deeper boundaries stay where they are.
void snapThinLayers(std::vector<ProfilePoint>& profile, double dz);

}  // namespace kestro
