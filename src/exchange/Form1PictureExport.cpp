// What the viewport shows, as a picture on the clipboard or in a bitmap file.
#include "app/Form1.h"

#include "exchange/PictureFileName.h"
#include "platform/Bmp32.h"
#include "platform/FileDialogs.h"
#include "scene/Viewer.h"

#include <QApplication>
#include <QClipboard>

void TForm1::copyPictureToClipboard() {
    QApplication::clipboard()->setImage(GLSceneViewer->snapshot());
}

void TForm1::savePictureAsBitmap() {
    const std::optional<QString> fileName = korv::askSaveFileName({"Arquivo BMP|*.bmp", {}});
    if (!fileName)
        return;
    // Taken once the dialog has gone.
    const QImage picture = GLSceneViewer->snapshot();
    korv::writeBmp32(picture, korv::pictureFileName(*fileName));
}
