/*
 * Copies the title, designer and job number between the project data and the window model. Storing
 * puts each text through OneLine and marks the project changed only for a value that differs.
 */
#include "TitleModel.h"

#include "Project.h"
#include "ProjectFiles.h"
#include "StoreField.h"

namespace kestro {

void TTitleModel::Load(const TProgramData& data)
{
    Title = data.Title.left(kTitleLength);
    Designer = data.Designer;
    JobNumber = data.JobNumber;
}

void TTitleModel::Store(TProject& project) const
{
    TProgramData& d = project.Data();
    const QString title = OneLine(Title);
    // Both sides go through OneLine. A stored title that differs from the field only by line
    // breaks or tabs within its first 80 characters therefore counts as unedited and is left
    // untouched.
    if (title != OneLine(d.Title.left(kTitleLength)))
        StoreField(project, d.Title, title);
    StoreField(project, d.Designer, OneLine(Designer));
    StoreField(project, d.JobNumber, OneLine(JobNumber));
}

} // namespace kestro
