#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnPrevisaoVendaRecebto.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The forecast screens as a user walks them, at 1366x768.
class PrevisaoVendaRecebtoTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_PREV_VENDA_RECEB")});
        shared::mainConnection().IBTransaction.commit();
        platform::setProgramFolder(pasta + QLatin1Char('/'));
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    static void digita(QLineEdit* ed, const QString& texto)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        emit ed->editingFinished();
        QApplication::processEvents();
    }
    void foto(QWidget* tela, const char* nome) const
    {
        const QImage imagem = tela->window()->grab().toImage();
        imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        const QString olhar = qEnvironmentVariable("ERP_TEST_PNG_DIR");
        if (!olhar.isEmpty())
            imagem.save(QDir(olhar).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }
    static QString valor(const QString& sql)
    {
        shared::mainConnection().IBTransaction.commit();
        return testsupport::readValue(sql);
    }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(PrevisaoVendaRecebtoTela, ProcessaEGuardaAsConfiguracoesAoFechar)
{
    auto* f = qobject_cast<TfrmProcessarPrevisaoVendaRecebto*>(abre(QStringLiteral("TfrmProcessarPrevisaoVendaRecebto")));
    ASSERT_NE(f, nullptr) << avisos();
    const QDate proximo = shared::hoje().addMonths(1);
    EXPECT_EQ(f->dtInicial->date(), QDate(proximo.year(), proximo.month(), 1));
    EXPECT_EQ(f->dtFinal->date(), QDate(proximo.year(), proximo.month(), proximo.daysInMonth()));
    foto(f, "previsao_venda_parametros");
    f->pc->setCurrentIndex(1);
    for (QLineEdit* e : f->ceVL_FAT_MEDIO)
        digita(e, QStringLiteral("1000"));
    digita(f->ceVL_FAT_MEDIO[0], QStringLiteral("0"));
    digita(f->cePO_VENDA_CREDITO, QStringLiteral("30"));
    digita(f->ceQT_PRAZO_CREDITO, QStringLiteral("30"));
    digita(f->cePO_VENDA_DEBITO, QStringLiteral("20"));
    digita(f->ceQT_PRAZO_DEBITO, QStringLiteral("1"));
    digita(f->ceQT_PRAZO_DINHEIRO, QStringLiteral("0"));
    EXPECT_EQ(f->edtPoVendas->text(), QStringLiteral("50,00"));
    EXPECT_EQ(f->edtPoVendas->focusPolicy(), Qt::NoFocus);
    foto(f, "previsao_venda_configuracoes");

    // A week from Sunday 07/03/2027: six rows.
    f->dtInicial->setDate(QDate(2027, 3, 7));
    f->dtFinal->setDate(QDate(2027, 3, 13));
    testsupport::mensagens();
    clica(f->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("Processamento concluído com sucesso!"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from MOV_PREV_VENDA_RECEB")), QStringLiteral("6"));

    // Backwards: refused, nothing removed.
    f->dtInicial->setDate(QDate(2027, 3, 13));
    f->dtFinal->setDate(QDate(2027, 3, 7));
    platform::ui::Script::clearShown();
    clica(f->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("A data inicial não pode ser maior que a data final."));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from MOV_PREV_VENDA_RECEB")), QStringLiteral("6"));

    clica(f->btnFechar);
    testsupport::liberaFechadas();
    EXPECT_EQ(valor(QStringLiteral("select VL_FAT_MEDIO_1 || '|' || VL_FAT_MEDIO_2 || '|' || PO_VENDA_CREDITO || '|' || QT_PRAZO_CREDITO "
                                   "from tab_parametro where id_parametro = 1")),
              QStringLiteral("0.00|1000.00|30.00|30"));
}

TEST_F(PrevisaoVendaRecebtoTela, OsTresPlanilhasGravamEAbrem)
{
    testsupport::execute({QStringLiteral(
        "insert into MOV_PREV_VENDA_RECEB (ID_PREV_VENDA_RECEB, DT_VENDA, NO_DIA_SEMANA, VL_FAT_MEDIO, PO_FAT_MEDIO, VL_PROJECAO_VENDA, "
        "PO_VENDA_CREDITO, VL_VENDA_CREDITO, QT_PRAZO_CREDITO, DT_RECEB_CREDITO, PO_VENDA_DEBITO, VL_VENDA_DEBITO, QT_PRAZO_DEBITO, "
        "DT_RECEB_DEBITO, VL_VENDA_DINHEIRO, QT_PRAZO_DINHEIRO, DT_RECEB_DINHEIRO) values (1, '2027-03-10', 4, 1000, 100, 1000, 30, 300, "
        "30, '2027-04-09', 20, 200, 1, '2027-03-11', 500, 0, '2027-03-10')")});
    shared::mainConnection().IBTransaction.commit();
    const struct {
        const char* classe;
        const char* foto;
        const char* nome;
    } telas[] = {
        {"TfrmGerarPlanilhaPrevisaoVendasRecebto", "previsao_venda_planilha", "Planilha de Previsão de Vendas e Recebto"},
        {"TfrmGerarPlanilhaProjetadoRealizado", "previsao_venda_projetado", "Planilha de Recebimento Projetado x Realizado"},
        {"TfrmGerarPlanilhaFluxoCaixaDiario", "previsao_venda_fluxo_diario", "Planilha do Fluxo de Caixa Diário"},
    };
    for (const auto& t : telas) {
        SCOPED_TRACE(t.classe);
        auto* f = qobject_cast<TfrmPlanilhaPrevisaoBase*>(abre(QString::fromLatin1(t.classe)));
        ASSERT_NE(f, nullptr) << avisos();
        EXPECT_EQ(f->edtNomeRelatorio->text(), QString::fromUtf8(t.nome));
        f->dtInicial->setDate(QDate(2027, 3, 1));
        f->dtFinal->setDate(QDate(2027, 3, 31));
        foto(f, t.foto);
        f->pc->setCurrentIndex(1);
        foto(f, (QByteArray(t.foto) + "_opcoes").constData());
        platform::ui::Script::clearShown();
        clica(f->btnConfirmar);
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("Excel/") + QString::fromUtf8(t.nome) + QStringLiteral(".xlsx"));
        EXPECT_EQ(testsupport::mensagens().value(0),
                  QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + f->sNomeArquivo);
        EXPECT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString() << " " << f->sNomeArquivo.toStdString();
        clica(f->btnFechar);
        testsupport::liberaFechadas();
    }
}

TEST_F(PrevisaoVendaRecebtoTela, RegistroMoveAsDatasERecusaPercentuais)
{
    auto* f = qobject_cast<TfrmConsultarPrevisaoVendaRecebto*>(abre(QStringLiteral("TfrmConsultarPrevisaoVendaRecebto"), "INC"));
    ASSERT_NE(f, nullptr) << avisos();
    auto* ds = &dmFinanceiro->IBQ_ConsultarPrevisaoVenda;
    ASSERT_TRUE(platform::db::editando(*ds));
    const auto ed = [f](const char* nome) { return f->findChild<QLineEdit*>(QLatin1String(nome)); };
    digita(ed("DT_VENDA"), QStringLiteral("10/03/2027"));
    digita(ed("VL_FAT_MEDIO"), QStringLiteral("1000"));
    digita(ed("PO_VENDA_CREDITO"), QStringLiteral("30"));
    digita(ed("QT_PRAZO_CREDITO"), QStringLiteral("30"));
    digita(ed("PO_VENDA_DEBITO"), QStringLiteral("20"));
    digita(ed("QT_PRAZO_DEBITO"), QStringLiteral("1"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("VL_VENDA_CREDITO")).asDecimal(), platform::Decimal(300));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("VL_VENDA_DINHEIRO")).asDecimal(), platform::Decimal(500));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("DT_RECEB_CREDITO")).asDate(), QDate(2027, 4, 9));
    foto(f, "previsao_venda_registro");
    // The four groups share the record page: the cash term is typed and
    // the receipt dates read without leaving the sale.
    for (const char* nome : {"DT_VENDA", "PO_VENDA_CREDITO", "DT_RECEB_DEBITO", "QT_PRAZO_DINHEIRO", "DT_RECEB_DINHEIRO"}) {
        QLineEdit* e = ed(nome);
        ASSERT_NE(e, nullptr) << nome;
        EXPECT_TRUE(e->isVisible()) << nome;
        EXPECT_TRUE(f->rect().contains(e->mapTo(f, QPoint(e->width() - 1, e->height() - 1)))) << nome;
    }
    // A later sale date moves the three receipt dates.
    digita(ed("DT_VENDA"), QStringLiteral("12/03/2027"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("DT_RECEB_CREDITO")).asDate(), QDate(2027, 4, 11));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("DT_RECEB_DEBITO")).asDate(), QDate(2027, 3, 13));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("DT_RECEB_DINHEIRO")).asDate(), QDate(2027, 3, 12));

    // 60 % and 50 %: refused, still in edit.
    digita(ed("PO_VENDA_CREDITO"), QStringLiteral("60"));
    digita(ed("PO_VENDA_DEBITO"), QStringLiteral("50"));
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("Corrigir as % de Venda"));
    EXPECT_TRUE(platform::db::editando(*ds));

    digita(ed("PO_VENDA_DEBITO"), QStringLiteral("10"));
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_FALSE(platform::db::editando(*ds)) << avisos();
    EXPECT_EQ(valor(QStringLiteral("select NO_DIA_SEMANA || '|' || VL_VENDA_CREDITO || '|' || VL_VENDA_DEBITO || '|' || VL_VENDA_DINHEIRO "
                                   "|| '|' || DT_RECEB_DEBITO from MOV_PREV_VENDA_RECEB")),
              QStringLiteral("6|600.00|100.00|300.00|2027-03-13"));

    // The grid: the register's columns in its order, without the key and
    // the weekday number; the dataset keeps its key first, so a correction
    // made after the grid was shown still saves.
    clica(mw->bttFicha);
    ASSERT_EQ(f->pc->currentIndex(), 1);
    QStringList titulos;
    const QHeaderView* cab = f->DBGrid1->horizontalHeader();
    for (int v = 0; v < cab->count(); ++v)
        if (const int c = cab->logicalIndex(v); !cab->isSectionHidden(c))
            titulos << f->DBGrid1->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Data da Venda"), QStringLiteral("Dia da Semana"), QStringLiteral("Faturamento Médio"),
                                    QStringLiteral("% de Aplicação"), QStringLiteral("Projeção de Vendas"), QStringLiteral("% Venda Crédito"),
                                    QStringLiteral("Venda Crédito"), QStringLiteral("Prazo Crédito"), QStringLiteral("Data Recbto Crédito"),
                                    QStringLiteral("% Venda Débito"), QStringLiteral("Venda Débito"), QStringLiteral("Prazo Débito"),
                                    QStringLiteral("Data Recebto Débito"), QStringLiteral("% Venda Dinheiro"), QStringLiteral("Venda Dinheiro"),
                                    QStringLiteral("Prazo Dinheiro"), QStringLiteral("Data Recebto Dinheiro")}));
    EXPECT_EQ(ds->fieldDefs().front().name, QStringLiteral("ID_PREV_VENDA_RECEB"));
    foto(f, "previsao_venda_grade");
    clica(mw->bttFicha);
    ASSERT_EQ(f->pc->currentIndex(), 0);
    digita(ed("VL_FAT_MEDIO"), QStringLiteral("2000"));
    ASSERT_TRUE(platform::db::editando(*ds));
    platform::ui::Script::clearShown();
    clica(mw->bttSalvar);
    EXPECT_FALSE(platform::db::editando(*ds)) << avisos();
    EXPECT_EQ(valor(QStringLiteral("select count(*) || '|' || max(VL_VENDA_CREDITO) || '|' || max(VL_VENDA_DINHEIRO) from MOV_PREV_VENDA_RECEB")),
              QStringLiteral("1|1200.00|600.00"));
}

}  // namespace
