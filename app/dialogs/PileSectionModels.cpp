/*
 * Two models move the pile-section fields between the project and the window, one for circular and
 * one for non-circular sections. Both carry the stickup, total length and zero-friction length.
 * StickupMessage gives the warning for a negative stickup.
 */
#include "PileSectionModels.h"

#include "PileMaterialModel.h"
#include "Project.h"
#include "StoreField.h"

namespace kestro {

const QString kNegativeStickupMessage =
    QStringLiteral("Pile Stickup Length should be a positive number\rIt will be set as 0");

std::optional<QString> StickupMessage(long double stickup)
{
    // Zero passes; only a negative length yields the message.
    if (stickup < 0.0L)
        return kNegativeStickupMessage;
    return std::nullopt;
}

bool TCircularSectionModel::PipeDetailsEnabled() const { return pileType_ == kSteelPipePile; }

void TCircularSectionModel::Load(const TProgramData& data)
{
    // The pile type is read only here and decides which pipe fields stay; a type changed elsewhere
    // after Load does not reach this model.
    pileType_ = data.PileType;
    StickupLength = data.StickupLength;
    OuterDiameter = data.OuterDiameter;
    InnerDiameter = data.InnerDiameter;
    TotalLength = data.TotalLength;
    EndSectionLength = data.EndSectionLength;
    EndSectionInnerDiameter = data.EndSectionInnerDiameter;
    ZeroFrictionLength = data.ZeroFrictionLength;
    // A plug condition outside 0..2 shows as 0.
    PlugCondition = data.PlugCondition >= 0 && data.PlugCondition <= 2 ? data.PlugCondition : 0;
    // For any type but a steel pipe, the pipe-only fields show as 0, and Store then writes those
    // zeros into the project.
    if (!PipeDetailsEnabled()) {
        InnerDiameter = 0.0L;
        EndSectionLength = 0.0L;
        EndSectionInnerDiameter = 0.0L;
    }
}

void TCircularSectionModel::Store(TProject& project) const
{
    TProgramData& d = project.Data();
    StoreField(project, d.StickupLength, StickupLength);
    StoreField(project, d.OuterDiameter, OuterDiameter);
    StoreField(project, d.InnerDiameter, InnerDiameter);
    StoreField(project, d.TotalLength, TotalLength);
    StoreField(project, d.EndSectionLength, EndSectionLength);
    StoreField(project, d.EndSectionInnerDiameter, EndSectionInnerDiameter);
    StoreField(project, d.ZeroFrictionLength, ZeroFrictionLength);
    StoreField(project, d.PlugCondition, PlugCondition);
}

void TNoncircularSectionModel::Load(const TProgramData& data)
{
    // Unlike the circular model, nothing is range-checked or zeroed here.
    StickupLength = data.StickupLength;
    Perimeter = data.NcPerimeter;
    TipArea = data.NcTipArea;
    TotalLength = data.TotalLength;
    ZeroFrictionLength = data.ZeroFrictionLength;
}

void TNoncircularSectionModel::Store(TProject& project) const
{
    TProgramData& d = project.Data();
    StoreField(project, d.StickupLength, StickupLength);
    StoreField(project, d.NcPerimeter, Perimeter);
    StoreField(project, d.NcTipArea, TipArea);
    StoreField(project, d.TotalLength, TotalLength);
    StoreField(project, d.ZeroFrictionLength, ZeroFrictionLength);
}

} // namespace kestro
