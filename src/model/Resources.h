#pragma once
// The pictures, sounds and the talking-head clip that ship in the program's
// resources folder. Each is reached through its accessor, loaded on
// first use and kept for the rest of the run. A resource that is missing or
// unreadable yields none (a null picture, nullptr); nothing here throws.
//
// A picture that failed is tried again on the next call; a sound or the clip
// is tried once per run.

#include <memory>

#include <QCursor>
#include <QImage>
#include <QMovie>
#include <QString>

#include "platform/Sound.h"

namespace Resources {

// The resources folder of a program in programFolder: "resources" beside it
// (a build tree), else the installed share/marlet (bin/../share/marlet) when
// that folder exists, else "resources" beside it all the same.
QString FolderFor(const QString& programFolder);
// The resources folder of this program, unless a test set one.
QString Folder();
// Sets the resources folder (tests); an empty text goes back to the default.
void SetFolder(const QString& folder);
// Full path of the item of that exact name in the resources folder (it need not exist).
QString Path(const QString& name);
// Path of an existing resource file: the name itself or, for a name without
// an extension, the name with ".png", ".jpg" or ".svg" added; "" when none exists.
QString Find(const QString& name);
// Forgets every cached resource and every "tried" mark (tests).
void ResetCaches();
// Lets go of the pictures that no window holds now (they are read again when
// next asked for); the weekly close calls it, once the week's windows are gone.
void ReleaseUnheldPictures();
// Lets go of every sound, movie and picture, the sound properties of the
// preferences included; called before the application object goes away, so
// the sound system is shut down while it still can be.
void ReleaseMedia();

// The mouse cursor of the office hot spots: always none.
std::shared_ptr<QCursor> OpenHand();

// Sounds ("Failed.wav", "passed.wav", "Complete.wav").
std::shared_ptr<platform::Sound> Failed();
std::shared_ptr<platform::Sound> passed();
std::shared_ptr<platform::Sound> Complete();

// The secretary's talking head, an animated GIF: "ZovidTalk.mov", else
// "ZovidTalk.gif". The shipped clip has 15 frames of 100 ms; the first two
// (0 to 0.2 s) are her resting face. A GIF movie only steps forward from its
// first frame: to show 0.1 s, jump to frame 0 and then to frame 1.
std::shared_ptr<QMovie> ZovidTalk();

// Pictures; a null QImage when none. A picture whose file notes a
// "DevicePixelRatio" above 1 and up to 8 comes with that ratio, so it is drawn at its
// size in points (newsroll2: 520 x 164 pixels, drawn at 130 x 41).
QImage Girl1Pict();
QImage Girl2Pict();
QImage Man1Pict();
QImage Man2Pict();
QImage MarketPict();
QImage JobsPict();
QImage BankPict();
QImage Office1024();
QImage Office2048();
// The office's backdrop (Office2048, else Office1024) decoded straight at
// size, for the one who draws it at that size; not kept here, so only the
// drawn size stays in memory. A null QImage when neither picture can be read
// or size is empty.
QImage OfficeAt(const QSize& size);

// The named picture decoded at size, not kept; a JPEG is decoded straight
// at the smaller size. Empty when it cannot be read.
QImage PictureAt(const char* name, const QSize& size);

// The named picture smoothed down to the size in points it is drawn at, for
// a screen of that pixel ratio: drawn at that size, it is copied, not scaled
// again. Kept beside the picture until no one holds it.
QImage PictureDrawnAt(const char* name, const QSize& points, qreal pixelRatio);
QImage IconNew();
QImage IconNewDark();
QImage IconOpen();
QImage iconOpenDark();
QImage IconSave();
QImage IconSaveDark();
QImage IconLog();
QImage IconLogDark();
QImage SalesMeeting();
QImage ProductionPict();
QImage SalesCentrePict();
QImage ProductionFailPict();
QImage ProductionPassedPict();
QImage SalesIcon0Pict();
QImage SalesIcon1Pict();
QImage SalesIcon2Pict();
QImage SalesIcon3Pict();
QImage SalesIcon4Pict();
QImage SalesIcon5Pict();
QImage SalesIcon6Pict();
QImage speakericon();
QImage newsroll2();
QImage ConferenceRoom640x480();
QImage CompBuilding();
QImage Auditor();
QImage AuditorGirl();
QImage MLIcon64();
QImage VornMobile();
QImage PlatformLogo();

}  // namespace Resources
