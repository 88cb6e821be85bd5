/*
 * Adds nothing to QListView beyond its own type and meta-object.
 */
#include "widgets/CListView.h"

CListView::CListView(QWidget* parent) : QListView(parent) {}

CListView::~CListView() = default;
