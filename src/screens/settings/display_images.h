// The pictures that the shop's customer display shows: listed, uploaded and deleted.
#pragma once

#include "screens/shared/routes.h"
#include "ui/page.h"

class QGridLayout;

namespace vanu::settings {

struct DisplayImage {
    /// As the delete address writes it.
    QString id;
    QString image;
};

class ImageUploadingScreen : public ui::Page {
public:
    explicit ImageUploadingScreen(const CustomerDisplayImagesRoute& route);

private:
    void opened() override;
    [[nodiscard]] Task<> getImagesList();
    [[nodiscard]] Task<> loadAssets();
    /// Each cell keeps its own record, so a later listing cannot make it delete another.
    [[nodiscard]] Task<> deleteImage(DisplayImage image);
    void showImages();

    QString m_displayId;
    std::vector<DisplayImage> m_images;
    QGridLayout* m_grid;
};

} // namespace vanu::settings
