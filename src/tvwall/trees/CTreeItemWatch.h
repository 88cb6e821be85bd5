// What the tree items that observe a device object share: the events of a notification
// on another thread reach the item on the GUI thread, and only while the item lives.
#pragma once

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

class CTreeItemWatch {
public:
    CTreeItemWatch() : m_spAlive(std::make_shared<int>(0)) {}

    // Runs apply now on the GUI thread, else queued to it through model (dropped when
    // the model or the item went meanwhile).
    void Deliver(QAbstractItemModel* model, const std::function<void()>& apply) const
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread()) {
            apply();
            return;
        }
        if (!model) return;
        const std::weak_ptr<int> alive = m_spAlive;
        QMetaObject::invokeMethod(
            model,
            [alive, apply] {
                if (alive.lock()) apply();
            },
            Qt::QueuedConnection);
    }

    // Runs apply later on the GUI thread through model, whatever the calling thread (dropped
    // when the model or the item went meanwhile).
    void Post(QAbstractItemModel* model, const std::function<void()>& apply) const
    {
        if (!model) return;
        const std::weak_ptr<int> alive = m_spAlive;
        QMetaObject::invokeMethod(
            model,
            [alive, apply] {
                if (alive.lock()) apply();
            },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<int> m_spAlive;
};
