#pragma once

#include "planpicture.hpp"
#include "sitecamera.hpp"
#include "wallszones.hpp"

#include "model/drawing.hpp"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>
#include <string>

namespace zorvane {

// Everything a site file holds.
struct Project {
    site::Units units = site::Units::Metric;
    std::string profile = "en62676-2015"; // the key of a built-in profile
    PlanPicture picture;                  // may be null
    double metresPerPixel = 0.02;         // the plan's scale: metres of one picture pixel
    QList<SiteCamera> cameras;
    QList<SiteWall> walls;
    QList<SiteZone> zones;
};

// The site file: JSON, UTF-8, one file a site. Its first two members say what it is and
// which version of the format wrote it; a reader refuses any other program's file and any
// version newer than its own, and upgrades older ones a step at a time. Version 2 added
// the walls and zones, as members of their own beside "cameras".
class ProjectFile {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)

public:
    static constexpr const char* kFormat = "zorvane-site";
    static constexpr int kVersion = 2;
    // A file above this size is refused before it is read.
    static constexpr qint64 kMaxBytes = qint64(256) << 20;
    static constexpr int kMaxCameras = 10000;

    // The bytes of a project, always the same for the same project.
    static QByteArray serialise(const Project& project);

    struct Read {
        std::optional<Project> project;
        QString error; // what is wrong, for the user; empty when project is there
    };
    // Reads and checks a whole file; never a folder, pipe or device, never more than
    // kMaxBytes.
    static Read read(const QString& path);
    // The same on bytes already read.
    static Read parse(const QByteArray& bytes);

    // Writes the project in one piece: the old file stays whole until the new one is.
    // The reason when it could not be written; empty when it was.
    static QString write(const QString& path, const Project& project);
};

} // namespace zorvane
