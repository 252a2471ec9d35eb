#pragma once

#include <QPixmap>
#include <QWidget>

// A photo box: shows a picture, or nothing, fitted into the box with its proportions kept.
class PhotoCtrl : public QWidget {
    Q_OBJECT

public:
    explicit PhotoCtrl(QWidget* parent = nullptr);

    // A null picture stands for none.
    const QPixmap& Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    // The picture made from a file's bytes; nothing, or bytes no picture can be made of, clear the box.
    void setPictureData(const QByteArray& bytes);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
