#include "vesksortfilterproxymodel.h"

#include "common/backgroundpool.h"
#include "common/featureswitches.h"
#include "rowpass.h"
#include "veskabstractlistcontentmodel.h"

#include <vyn/product.h>

#include <QTimer>

#include <future>

namespace {

// The last of a snapshot of a long list holds a million shared texts; drop them off the GUI
// thread.
void release(std::shared_ptr<RowSnapshot> snapshot)
{
    if (snapshot && snapshot.use_count() == 1)
        BackgroundPool::start([doomed = std::move(snapshot)]() mutable { doomed.reset(); });
}

// Heap memory of this size goes back to the system as it is freed, which takes some milliseconds.
constexpr int ManyRows = 100'000;
constexpr int ManyRuns = ManyRows / 2;

void releaseOnPool(QVector<int> rows)
{
    if (rows.size() >= ManyRows)
        BackgroundPool::start([doomed = std::move(rows)]() mutable { doomed = {}; });
}

// A list that never became the source's: its last holder may be the pass that drops it.
void releasePrepared(FileInfoList rows, VeskSortFilterProxyModel::Installer install)
{
    BackgroundPool::start([doomed = std::move(rows), call = std::move(install)]() mutable {
        doomed = {};
        call = {};
    });
}

} // namespace

void VeskSortFilterProxyModel::prepareRows(FileInfoList rows, PathLookup replaced,
                                           Installer install, Preparer prepare)
{
    dropPass();
    m_pass = std::make_unique<Pass>();
    m_pass->id = ++m_passCount;
    m_pass->prepared = std::move(rows);
    m_pass->replaced = std::move(replaced);
    m_pass->replacedRows = m_pass->replaced.isEmpty() ? 0 : sourceRowCount();
    m_pass->install = std::move(install);
    m_pass->prepare = std::move(prepare);
    startPreparedWorker();
}

void VeskSortFilterProxyModel::prepareRowsAgain(Preparer prepare)
{
    if (!m_pass || !m_pass->isPrepared())
        return;
    m_pass->prepare = std::move(prepare);
    m_pass->id = ++m_passCount;
    startPreparedWorker();
}

// The rows shown until now stay, and are brought to the order and the filter asked for meanwhile.
void VeskSortFilterProxyModel::dropPreparedRows()
{
    if (!m_pass || !m_pass->isPrepared())
        return;
    dropPass();
    if (!showsAskedPass())
        reorder();
}

// The prepared rows are read on the worker as they are. The order is read for them, not for the
// rows that they replace.
void VeskSortFilterProxyModel::startPreparedWorker()
{
    readSwitches(m_pass->prepared.size());
    m_pass->preparedOrder = m_order;
    m_pass->preparedFilter = m_filter;
    m_pass->working = true;
    BackgroundPool::start([answers = m_answers, proxy = this, rows = m_pass->prepared,
                           prepare = m_pass->prepare, replaced = m_pass->replaced,
                           replacedRows = m_pass->replacedRows, shown = m_shown, order = m_order,
                           filter = m_filter, id = m_pass->id]() mutable {
        if (prepare)
            rows = prepare(std::move(rows));
        // The lookup, and then where each row now shown goes, take about as long as the order,
        // and need nothing of it.
        auto paths = std::async(std::launch::async, [&] {
            Placement placement{{}, PlainRows::Unknown, PathLookup::of(rows), {}, {}};
            placement.rowsAfter = replaced.rowsIn(rows, placement.paths, replacedRows);
            replaced = {};
            return placement;
        });
        RowPermutation answer = orderRows(RowSnapshot::of(rows, order, filter));
        Placement placement = paths.get();
        placement.shownRuns.runs =
            ShownRowsAfter::runsOf(shown, placement.rowsAfter, answer.positions);
        placement.shownRuns.shown = std::move(shown);
        placement.otherRows = otherRowsIn(rows);
        // The GUI thread is to hold the only reference once it installs the rows.
        placement.rows = std::exchange(rows, {});
        post(answers, proxy, id, std::move(answer), std::move(placement));
    });
}

void VeskSortFilterProxyModel::reorder()
{
    readSwitches();
    // The rows shown now are about to be replaced: the prepared ones are ordered anew when the
    // sort or the filter changed, and the shown ones too while that takes no time.
    if (m_pass && m_pass->isPrepared()) {
        readSwitches(m_pass->prepared.size());
        if (!(m_order == m_pass->preparedOrder && m_filter == m_pass->preparedFilter)) {
            m_pass->id = ++m_passCount;
            startPreparedWorker();
        }
        if (sourceRowCount() < SynchronousRows)
            apply(orderRows(RowSnapshot::of(sourceItems(), m_order, m_filter)), m_order, m_filter);
        return;
    }
    if (sourceRowCount() < SynchronousRows) {
        dropPass();
        apply(orderRows(RowSnapshot::of(sourceItems(), m_order, m_filter)), m_order, m_filter);
        return;
    }
    if (m_pass && !m_pass->snapshot)
        return;
    dropPass();
    m_pass = std::make_unique<Pass>();
    m_pass->id = ++m_passCount;
    QTimer::singleShot(0, this, [this, id = m_pass->id] { takeSnapshotStep(id); });
}

void VeskSortFilterProxyModel::takeSnapshotStep(quint64 pass)
{
    if (!m_pass || m_pass->id != pass || m_pass->working)
        return;
    if (!m_pass->snapshot) {
        readSwitches();
        m_pass->snapshot = std::make_shared<RowSnapshot>(m_order, m_filter, sourceRowCount());
    }
    if (m_pass->snapshot->take(sourceItems(), QDeadlineTimer(SnapshotStepMs)))
        startWorker();
    else
        QTimer::singleShot(0, this, [this, pass] { takeSnapshotStep(pass); });
}

void VeskSortFilterProxyModel::startWorker()
{
    m_pass->working = true;
    BackgroundPool::start([answers = m_answers, proxy = this,
                           snapshot = std::shared_ptr<const RowSnapshot>(m_pass->snapshot),
                           shown = m_shown, id = m_pass->id]() mutable {
        RowPermutation answer = orderRows(*snapshot);
        snapshot.reset();
        Placement placement;
        placement.shownRuns.runs = ShownRowsAfter::runsOf(shown, {}, answer.positions);
        placement.shownRuns.shown = std::move(shown);
        post(answers, proxy, id, std::move(answer), std::move(placement));
    });
}

// On the worker: the proxy is only called once the answer is on its thread, if it is still there.
void VeskSortFilterProxyModel::post(const std::shared_ptr<AnswerBox> &answers, Self *proxy,
                                    quint64 pass, RowPermutation answer, Placement placement)
{
    answers->post(
        [proxy, pass, answer = std::move(answer), placement = std::move(placement)]() mutable {
            proxy->takeAnswer(pass, std::move(answer), std::move(placement));
        });
}

// A stale answer is worked out again; the rows it would show are no longer these.
void VeskSortFilterProxyModel::takeAnswer(quint64 pass, RowPermutation answer, Placement placement)
{
    if (!m_pass || m_pass->id != pass)
        return;
    if (m_pass->isPrepared()) {
        installPrepared(std::move(answer), std::move(placement));
        return;
    }
    if (m_pass->stale || answer.positions.size() != sourceRowCount()) {
        releaseRuns(std::move(placement.shownRuns));
        dropPass();
        reorder();
        return;
    }
    const RowOrder order = m_pass->snapshot->order;
    const RowFilter filter = m_pass->snapshot->filter;
    dropPass();
    apply(std::move(answer), order, filter, placement.shownRuns);
    releaseRuns(std::move(placement.shownRuns));
    emit rowsOrdered();
}

// The source's reset or layout change that installs the rows shows them in this order; see
// endResetWithRows() and endAdoptionByLayout().
// The rows handed over go where no one waits, unless they are the very rows ordered.
void VeskSortFilterProxyModel::installPrepared(RowPermutation answer, Placement placement)
{
    FileInfoList rows = std::move(placement.rows);
    if (FileInfoList handedOver = std::exchange(m_pass->prepared, {});
        !handedOver.isSharedWith(rows))
        releasePrepared(std::move(handedOver), {});
    const Installer install = std::exchange(m_pass->install, {});
    m_adoption = Adoption{std::move(answer), m_pass->preparedOrder, m_pass->preparedFilter,
                          std::move(placement.shownRuns)};
    dropPass();
    install(std::move(rows), placement.otherRows, std::move(placement.paths),
            std::move(placement.rowsAfter));
    if (m_adoption)
        releaseRuns(std::move(m_adoption->shownRuns));
    m_adoption.reset();
}

// Their rows may be the last copy of the rows shown before, and they may be many.
void VeskSortFilterProxyModel::releaseRuns(ShownRowRuns runs)
{
    releaseOnPool(std::move(runs.shown));
    if (runs.runs.size() >= ManyRuns)
        BackgroundPool::start([doomed = std::move(runs.runs)]() mutable { doomed = {}; });
}

// A new order of the same source rows. Where the worker that worked it out made runs for the rows
// shown now, a large selection goes through them; else each of its rows is looked up.
void VeskSortFilterProxyModel::apply(RowPermutation answer, const RowOrder &order,
                                     const RowFilter &filter, const ShownRowRuns &runs)
{
    m_shownOrder = order;
    m_shownFilter = filter;
    m_showsAllRows = true;
    if (m_shown.isEmpty() && !answer.shown.isEmpty()) {
        beginResetModel();
        m_shown = std::move(answer.shown);
        m_positions = std::move(answer.positions);
        m_positionsStale = false;
        endResetModel();
    } else if (m_shown == answer.shown) {
        m_positions = std::move(answer.positions);
        m_positionsStale = false;
    } else {
        const LayoutChangeHint hint =
            m_shown.size() == answer.shown.size() ? VerticalSortHint : NoLayoutChangeHint;
        emit rowsAboutToBeRearranged(ShownRowsAfter(
            answer.shown.size(),
            [shown = m_shown, positions = answer.positions](int row) {
                return positions.value(shown.value(row, -1), -1);
            },
            runs.areOf(m_shown) ? runs.runs : ShownRowsAfter::Runs()));
        emit layoutAboutToBeChanged({}, hint);
        QVector<int> before = std::exchange(m_shown, std::move(answer.shown));
        releaseOnPool(std::exchange(m_positions, std::move(answer.positions)));
        m_positionsStale = false;
        movePersistentIndexes(before, [](int sourceRow) { return sourceRow; });
        emit layoutChanged({}, hint);
        emit rowsRearranged();
        releaseOnPool(std::move(before));
    }
}

// Rows came or went: a snapshot being taken starts again, and a worker's answer is stale. Rows that
// are prepared to replace them all are not the source's yet, and stay what they are.
void VeskSortFilterProxyModel::markPassStale()
{
    if (m_pass && m_pass->isPrepared())
        return;
    if (m_pass && m_pass->working)
        m_pass->stale = true;
    else if (m_pass)
        release(std::move(m_pass->snapshot));
}

// A record that changed in what the snapshot took of it, as in a rename, makes the pass stale as
// rows that came or went do; a change of hover leaves it alone.
void VeskSortFilterProxyModel::rowsChangedUnderPass(int first, int last)
{
    if (!m_pass || !m_pass->snapshot || m_pass->stale)
        return;
    for (int row = first; row <= last; ++row) {
        if (!m_pass->snapshot->holds(sourceItems(), row)) {
            markPassStale();
            return;
        }
    }
}

void VeskSortFilterProxyModel::dropPass()
{
    if (m_pass && m_pass->isPrepared())
        releasePrepared(std::move(m_pass->prepared), std::move(m_pass->install));
    if (m_pass) {
        release(std::move(m_pass->snapshot));
        PathLookup::release(std::move(m_pass->replaced));
    }
    m_pass.reset();
}

// Before every pass: the host's switches may have changed. Document-centre mode is read once a
// process, so not before there are rows to compare.
void VeskSortFilterProxyModel::readSwitches(int rows)
{
    m_filter.setPdfDisabled(vyn::product::isSupported(QStringLiteral("DisablePDF")));
    if (rows > 1)
        m_order = RowOrder(m_order.role(), m_order.order(), isDocCenterMode());
}
