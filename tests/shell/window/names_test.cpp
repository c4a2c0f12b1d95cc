#include "windowtest.h"

#include "veskfilelist/veskcontentwidget.h"

#include <QAbstractItemView>

class Names : public WindowTest
{
protected:
    // The height that the list gives the row of this file.
    int rowHeight(const QString &name) const
    {
        const QAbstractItemView *view = dialog.fileView();
        const QAbstractItemModel *rows = view->model();
        const QModelIndex row =
            rows->match(rows->index(0, 0), FileNameRole, name, 1, Qt::MatchExactly).value(0);
        EXPECT_TRUE(row.isValid()) << qPrintable(name);
        return view->visualRect(row).height();
    }
};

// A tile counts the lines of a name as they are drawn, whatever its script: a name with combining
// marks breaks where the same name written with whole letters does.
TEST_F(Names, ATileHasRoomForEveryLineOfItsName)
{
    QStringList names;
    for (const char *word : {"Résumé ", "Résumés ", "Résuméééé "}) {
        for (int words = 2; words <= 4; ++words) {
            const QString name = QString(word).repeated(words) + "x.docx";
            names.append(name);
            test::writeFile(path(name));
            test::writeFile(path(name.normalized(QString::NormalizationForm_D)));
        }
    }
    dialog.open(Dialog::in(folder), [&] {
        dialog.list()->setViewMode(provider::CoverMode);
        for (const QString &name : names) {
            EXPECT_EQ(rowHeight(name.normalized(QString::NormalizationForm_D)), rowHeight(name))
                << qPrintable(name);
        }
    });
}
