/*
 * Declares a month calendar that offers one QWidget interface over a separate model, view and
 * delegate. Callers set the selected date, the permitted range, the formats and the marks through
 * methods and slots, and hear of changes through signals. Most of the settings are also Qt
 * properties, so Designer and setProperty() reach the same getters and setters. Date marks have a
 * map of their own in the widget and an interface apart from the text formats. The date-time
 * pop-up in this kit embeds the calendar and drives it through SetDateRange(), SetSelectedDate()
 * and GetSelectedDate().
 */
#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>

// Forward declarations are enough because the class holds only pointers to these types; code that
// calls into them has to include their headers itself.
class CCalendarDelegate;
class CCalendarModel;
class CCalendarTextNavigator;
class CCalendarView;
class QItemSelectionModel;
class QLabel;
class QTimer;
class QToolButton;

// The kit's month calendar, 183 x 200: a navigation bar (month and year
// buttons and names) above the month grid. Beyond a plain date picker it
// selects date ranges by dragging, marks dates with coloured corners and
// reports when the cursor leaves it.
class CCalendarWidget : public QWidget {
    Q_OBJECT

public:
    // Has the same names and values as QCalendarWidget's enum but is a distinct type, so a value
    // taken from there needs a cast.
    enum HorizontalHeaderFormat {
        NoHorizontalHeader = 0,
        SingleLetterDayNames = 1,
        ShortDayNames = 2,
        LongDayNames = 3
    };
    // Registers the enum with the meta-object so that the property using it can be read and
    // written by enumerator name; it has to follow the enum's declaration.
    Q_ENUM(HorizontalHeaderFormat)
    enum VerticalHeaderFormat { NoVerticalHeader = 0, ISOWeekNumbers = 1 };
    Q_ENUM(VerticalHeaderFormat)
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    Q_PROPERTY(QDate SelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate MinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate MaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek FirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(bool gridVisible READ IsGridVisible WRITE SetGridVisible)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(
        HorizontalHeaderFormat GetHorizontalHeaderFormat READ GetHorizontalHeaderFormat WRITE SetHorizontalHeaderFormat)
    Q_PROPERTY(VerticalHeaderFormat GetVerticalHeaderFormat READ GetVerticalHeaderFormat WRITE SetVerticalHeaderFormat)
    Q_PROPERTY(bool headerVisible READ IsHeaderVisible WRITE SetHeaderVisible DESIGNABLE false STORED false)
    Q_PROPERTY(bool navigationBarVisible READ IsNavigationBarVisible WRITE SetNavigationBarVisible)
    Q_PROPERTY(bool dateEditEnabled READ IsDateEditEnabled WRITE SetDateEditEnabled)
    Q_PROPERTY(int DateEditAcceptDelay READ GetDateEditAcceptDelay WRITE SetDateEditAcceptDelay)

public:
    explicit CCalendarWidget(QWidget* parent = nullptr);
    ~CCalendarWidget() override;

    QDate GetSelectedDate() const;
    QDate GetMinimumDate() const;
    void SetMinimumDate(const QDate& date);
    QDate GetMaximumDate() const;
    void SetMaximumDate(const QDate& date);
    Qt::DayOfWeek GetFirstDayOfWeek() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    bool IsGridVisible() const;
    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(HorizontalHeaderFormat format);
    VerticalHeaderFormat GetVerticalHeaderFormat() const;
    void SetVerticalHeaderFormat(VerticalHeaderFormat format);
    // Reads the same flag as IsNavigationBarVisible(). With headerVisible marked as not stored, a
    // saved form holds this state once, under navigationBarVisible.
    bool IsHeaderVisible() const { return m_bNavBarVisible; }
    void SetHeaderVisible(bool visible);
    bool IsNavigationBarVisible() const { return m_bNavBarVisible; }
    bool IsDateEditEnabled() const { return m_bDateEditEnabled; }
    void SetDateEditEnabled(bool enable);
    int GetDateEditAcceptDelay() const;
    void SetDateEditAcceptDelay(int delay);

    int GetYearShown() const;
    int GetMonthShown() const;

    QTextCharFormat headerTextFormat() const;
    void setHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat weekdayTextFormat(Qt::DayOfWeek dayOfWeek) const;
    void setWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format);
    // Returns the map by value, so changing the result leaves the calendar as it is; changes go
    // through setDateTextFormat().
    QMap<QDate, QTextCharFormat> dateTextFormat() const;
    QTextCharFormat dateTextFormat(const QDate& date) const;
    // A null date clears every date format.
    void setDateTextFormat(const QDate& date, const QTextCharFormat& format);

    void updateCell(const QDate& date);
    void updateCells();
    void SetOtherMonthDaysVisible(bool visible);

    // The selected range of MultiSelection mode.
    void SetSelectRange(const QDate& begin, const QDate& end);
    // Hands the range back through its two reference arguments, so the caller needs named QDate
    // variables, not temporaries.
    void GetSelectRange(QDate& begin, QDate& end) const;

    // Date marks: kinds 0 to 3 drawn as a corner triangle of the day's cell.
    void SetDateMark(const QDate& date, int kind);
    void ClearDateMarks(int kind);
    void RemoveDateMark(const QDate& date);
    // The smallest kind that marks the date, -1 when none.
    int GetDateMark(const QDate& date) const;
    bool HasDateMark(const QDate& date) const;
    QColor GetMarkColor(int kind) const;

public slots:
    // The date-time pop-up calls this each time it loads a value, so repeated calls, also with the
    // date already selected, have to work.
    void SetSelectedDate(QDate date);
    // The date-time edit passes its limits through here before it loads the date, so the new range
    // is in place when the selection arrives.
    void SetDateRange(QDate minDate, QDate maxDate);
    // Takes the year first, as CurrentPageChanged and ShowMonth() do. Both arguments are plain
    // ints, so a swapped pair still compiles.
    void SetCurrentPage(int iYear, int iMonth);
    void SetGridVisible(bool bShow);
    void SetNavigationBarVisible(bool bVisible);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();
    void ShowSelectedDate();
    void ShowToDay();
    void OnCallJudgePos();

signals:
    void SelectionChanged();
    // The date-time pop-up hides its hour and minute tables on this signal and on
    // CurrentPageChanged; neither one confirms a value there.
    void clicked(QDate date);
    void activated(QDate date);
    void SignalDateChanged(QDate dt);
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void CurrentPageChanged(int iYear, int iMonth);
    void LeaveCalendar();

protected:
    // Events reach this method ahead of the specific handlers, so one that is not dealt with here
    // must still go to QWidget::event(), or painting and input stop working.
    bool event(QEvent* event) override;
    // Paints one dated cell: the standard cell, then its date mark.
    virtual void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

protected slots:
    void OnShowDate(QDate date);
    // Shares its name with the overload below, so a connect() by member pointer has to choose one
    // with qOverload.
    void OnChangeDate(QDate date);
    void OnChangeDate(QDate date, bool changeMonth, bool bChangeDate = false);
    void OnSlotSelectDate(QDate dtBegin, QDate dtEnd);
    void OnEditingFinished();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    // Opens the non-public members to the delegate, the protected paintCell() among them, so
    // renaming a private member can break code outside this class.
    friend class CCalendarDelegate;

    void ShowMonth(int year, int month);
    void UpdateCurrentPage(const QDate& date);
    QDate GetCurrentDate() const;
    void RefreshSelection();
    void SetNavigatorEnabled(bool enable);
    void CreateNavigationBar(QWidget* parent);
    void UpdateButtonIcons();
    void UpdateNavigationBar();
    void UpdateNavigationButtons();
    void MoveCurrentCell(const QDate& date);
    void BoundsChanged(const QDate& oldDate);

    // Groups dates under an int kind, so one date can stand in several lists. QMap walks its keys
    // in ascending order: with kinds 3 and 1 on the same day, 1 comes first, the one GetDateMark()
    // is to return.
    QMap<int, QList<QDate>> m_mapDateMarks;
    // Plain pointers free nothing by themselves, so the objects behind them need a Qt parent or an
    // explicit delete.
    CCalendarModel* m_pModel = nullptr;
    CCalendarView* m_pView = nullptr;
    CCalendarDelegate* m_pDelegate = nullptr;
    QItemSelectionModel* m_pSelection = nullptr;
    CCalendarTextNavigator* m_pNavigator = nullptr;
    bool m_bDateEditEnabled = false;
    QToolButton* m_pNextMonth = nullptr;
    QToolButton* m_pPrevMonth = nullptr;
    QLabel* m_pMonthLabel = nullptr;
    QToolButton* m_pNextYear = nullptr;
    QToolButton* m_pPrevYear = nullptr;
    QLabel* m_pYearLabel = nullptr;
    QWidget* m_pNavBarBackground = nullptr;
    // Answers for both the header and the navigation bar, so the setters of both names must keep
    // it in step with the bar.
    bool m_bNavBarVisible = true;
    QTimer* m_pLeaveTimer = nullptr;
};
