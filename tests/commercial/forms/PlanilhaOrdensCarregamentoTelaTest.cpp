#include "commercial/UnPlanilhaOrdensCarregamento.h"
#include "commercial/forms/UnFerramentasEstoqueComercial.h"
#include "commercial/forms/UnPlanilhaOrdensCarregamento.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Order 9781 (05/03/2025 14:30, no vehicle nor driver) loads 3 of the
// product 9781 (gross weight 2,5 kg) of document 501; order 9782 was
// cancelled and holds no item.
class PlanilhaOrdensTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("planilha-ordens-tela"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        commercial::forms::installFerramentasEstoqueComercial();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9781, 'Emp O', 'EMP O', 'S')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PESO_BRUTO) values (9781, 'O1', 'Saco de Cimento', 'SC', 2.5)"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_CLASSE_OPERACAO) values (9781, 'VO', 'VENDA O', 2, -2)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                           " DT_EMISSAO, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL) values (9781, 9781, 9781, 9781, 3, '2025-03-05', 2, 501)"),
            QStringLiteral("insert into MOV_ORDEM_CARREGAMENTO (ID_ORDEM_CARREGAMENTO, NR_ORDEM_CARREGAMENTO, DT_EMISSAO, HR_EMISSAO,"
                           " NM_RESPONSAVEL) values (9781, 9781, '2025-03-05', '14:30:00', 'Joao')"),
            QStringLiteral("insert into MOV_ORDEM_CARREGAMENTO (ID_ORDEM_CARREGAMENTO, NR_ORDEM_CARREGAMENTO, DT_EMISSAO, HR_EMISSAO,"
                           " DH_CANCELAMENTO) values (9782, 9782, '2025-04-05', '10:00:00', '2025-04-05 11:00:00')"),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                           " QT_PRODUTO, ID_ORDEM_CARREGAMENTO) values (9781, 9781, 9781, 'Saco de Cimento', 0, 3, 9781)"),
        });
        shared::mainConnection().IBTransaction.commit();
        mostra();
    }
};

TEST_F(PlanilhaOrdensTela, ItemsOfThePeriodTheTrimmedNamesAndTheCancelledOrder)
{
    EXPECT_EQ(commercial::NomeAbaPlanilha(QStringLiteral("  Ordens [Março]: 1234567890123456789012345  ")),
              QStringLiteral("Ordens _Março__ 123456789012345"));
    auto* tela = qobject_cast<TfrmParRelPlanilhaOrdensCarregamento*>(abre(QStringLiteral("TfrmParRelPlanilhaOrdensCarregamento")));
    ASSERT_NE(tela, nullptr);
    tela->dtInicial->setDate(QDate(2025, 3, 1));
    tela->dtFinal->setDate(QDate(2025, 3, 31));
    tela->mskNomeRelatorio->setText(QStringLiteral("  Ordens de Março  "));
    // The general progress window over the rows: a step a line, closed at
    // the end; none when nothing is found.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString& rodape, int minimo, int maximo) override
        {
            eventos << QStringLiteral("%1|%2|%3|%4-%5").arg(caption, title, rodape).arg(minimo).arg(maximo);
        }
        void step() override { eventos << QStringLiteral("step"); }
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::General);
    shared::setProgressDisplay(shared::ProgressKind::General, &registro);
    const QString caminho = tela->GeraPlanilhaOrdens();
    EXPECT_EQ(registro.eventos, (QStringList{QStringLiteral("show"),
                                             QStringLiteral("Aguarde ...|Gerando Planilha...|Aguarde o processamento...|0-1"),
                                             QStringLiteral("step"), QStringLiteral("close")}));
    registro.eventos.clear();
    ASSERT_EQ(caminho, shared::workbookPath(platform::programFolder(), QStringLiteral("Ordens de Março")))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    {
        platform::workbook::Reader r(caminho);
        EXPECT_EQ(r.sheetNames(), QStringList{QStringLiteral("Ordens de Março")});
    }
    QString erro;
    const auto csv = testsupport::leComLibreOffice(caminho, pasta, false, &erro);
    ASSERT_EQ(csv.size(), 2u) << erro.toStdString();
    EXPECT_EQ(csv[1], (QStringList{"03/05/2025", "14:30:00", "9781", "", "", "501", "VENDAS", "3", "Saco de Cimento", "7.5", "", "Joao"}));

    // Only the cancelled order in April: nothing found.
    tela->dtInicial->setDate(QDate(2025, 4, 1));
    tela->dtFinal->setDate(QDate(2025, 4, 30));
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->GeraPlanilhaOrdens(), QString());
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Nenhum registro encontrado!")));
    EXPECT_TRUE(registro.eventos.isEmpty()) << registro.eventos.join(QLatin1Char(',')).toStdString();
    shared::setProgressDisplay(shared::ProgressKind::General, anterior);
    // A name with a separator is refused.
    tela->mskNomeRelatorio->setText(QStringLiteral("../Ordens"));
    EXPECT_EQ(tela->GeraPlanilhaOrdens(), QString());
}

}  // namespace
