import QtQuick
import Kit

// What Device::ShowToast shows, above even an advert.
Toast {
    z: 1
}
