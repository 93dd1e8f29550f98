#include "shared/EntregaPlanilha.h"
#include "shared/UnFuncaoQuorvel.h"

#include "platform/core/Messages.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

// The box an export ends with: the export's own words keep their place, and
// the workbook's place follows them unless they named both its file and
// its folder.
TEST(EntregaPlanilha, SaysWhereTheWorkbookWentUnlessTheExportAlreadyDid)
{
    const QString caminho = QStringLiteral("/dados/erp/Excel/Vendas.xlsx");
    const QString lugar = QStringLiteral("Arquivo gerado em /dados/erp/Excel/Vendas.xlsx");
    const struct {
        const char* aviso;
        QString esperado;
    } casos[] = {
        {"", lugar},
        {"Planilha gerada com sucesso!", QStringLiteral("Planilha gerada com sucesso!\n\n") + lugar},
        {"Planilha gerada com sucesso. O Arquivo encontra-se em: /dados/erp/Excel/Vendas.xlsx",
         QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: /dados/erp/Excel/Vendas.xlsx")},
        {"O arquivo \"Vendas.xlsx\" foi gravado na pasta /dados/erp/Excel/",
         QStringLiteral("O arquivo \"Vendas.xlsx\" foi gravado na pasta /dados/erp/Excel/")},
        // The name alone, or another folder, does not say where it is.
        {"O arquivo \"Vendas.xlsx\" foi gravado.", QStringLiteral("O arquivo \"Vendas.xlsx\" foi gravado.\n\n") + lugar},
        {"Gravado /outra/Excel/Vendas.xlsx", QStringLiteral("Gravado /outra/Excel/Vendas.xlsx\n\n") + lugar},
    };
    for (const auto& c : casos)
        EXPECT_EQ(shared::textoPlanilhaGerada(caminho, QString::fromUtf8(c.aviso)).toStdString(), c.esperado.toStdString())
            << c.aviso;

    // The box comes before the workbook opens, with the export's icon and title.
    ui::Script::install();
    ui::Script::clearShown();
    QStringList ordem;
    shared::setWorkbookOpener([&](const QString& path) {
        ordem << QStringLiteral("aberto %1 depois de %2 aviso(s)").arg(path).arg(ui::Script::shown().size());
    });
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso!"), ui::Icon::Warning, QStringLiteral("Título"));
    shared::setWorkbookOpener({});
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown()[0].text, QStringLiteral("Planilha gerada com sucesso!\n\n") + lugar);
    EXPECT_EQ(ui::Script::shown()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(ui::Script::shown()[0].title, QStringLiteral("Título"));
    EXPECT_EQ(ordem, QStringList{QStringLiteral("aberto %1 depois de 1 aviso(s)").arg(caminho)});
    ui::Script::uninstall();
}

}  // namespace
