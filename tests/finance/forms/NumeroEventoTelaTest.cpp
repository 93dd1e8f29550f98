#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnNumeroEvento.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "finance/forms/UnNumeroEvento.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Company 1, client 2; trip 100. Documents 30 (loose) and 31, 32 of
// operation 800; operation 801 without documents.
class NumeroEventoTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N',"
                           " ST_EXIGIR_CADASTRO_EVENTO = 'N'"),
            QStringLiteral("insert into MOV_ATUALIZA_KIT (ID_ATUALIZA_KIT, ID_EMPRESA, ID_VENDEDOR) values (100, 1, 2)"),
        };
        for (int op : {800, 801})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO) values (%1, 1, 1, 2, 3, '2026-03-03')")
                       .arg(op);
        const struct {
            int id;
            const char* operacao;
        } documentos[] = {{30, "null"}, {31, "800"}, {32, "800"}};
        for (const auto& d : documentos)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO,"
                                  " DS_OBSERVACAO) values (%1, 'D%1', 2, 1, 1, 2, '2026-03-03', '2026-04-03', 10, 10, 0, %2, 'PRIMEIRA')")
                       .arg(d.id)
                       .arg(QLatin1String(d.operacao));
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    TfrmMovimentoFinanceiro* documento(int id)
    {
        mw->ProcuraRegistro = QStringLiteral("ID_FINANCEIRO,") + QString::number(id);
        auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
        QApplication::processEvents();
        return tela;
    }
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString eventos() { return le(QStringLiteral("select list(id_atualiza_kit, ',') from (select coalesce(id_atualiza_kit, 0) as id_atualiza_kit"
                                                        " from mov_financeiro where id_financeiro in (30, 31, 32) order by id_financeiro)")); }
    // Runs one step on a unit of work of its own, committed as the dialog does.
    template <typename F>
    static auto naTransacao(F&& f)
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        auto r = f(tr);
        tr.commit();
        return r;
    }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(NumeroEventoTela, NumeroDoDocumentoEDaOperacao)
{
    const finance::AlvoNumeroEvento solto{30, 0}, daOperacao{31, 800}, operacao{0, 800};
    const auto grava = [&](const finance::AlvoNumeroEvento& a, const char* texto) {
        return naTransacao([&](platform::db::Transaction& tr) { return finance::GravaNumeroEvento(tr, a, QString::fromUtf8(texto), 7); });
    };
    // Letters, an empty box and anything not a whole number are refused.
    for (const char* t : {"", "12a", "-5", "1 or 1=1"})
        EXPECT_EQ(grava(solto, t), QStringLiteral("Informe o Nº do Evento")) << t;
    EXPECT_EQ(grava(solto, "555"), QString());
    EXPECT_EQ(eventos(), QStringLiteral("555,0,0"));
    EXPECT_EQ(le(QStringLiteral("select id_log_evento || '|' || id_log_registro || '|' || id_log_campo || '|' || ds_log_observacao from mov_log_controle"
                                " where id_log_evento = 25")),
              QStringLiteral("25|30|47|0 ==> 555"));

    // A document of an operation follows the operation's number.
    EXPECT_EQ(grava(daOperacao, "556"), QStringLiteral("A alteração do Nº do Evento deste documento deve ser feita pela Operação Comercial"));
    EXPECT_EQ(grava(operacao, "100"), QString());
    EXPECT_EQ(eventos(), QStringLiteral("555,100,100"));
    EXPECT_EQ(le(QStringLiteral("select id_atualiza_kit from mov_nf_comercio where id_nf_comercio = 800")), QStringLiteral("100"));
    EXPECT_EQ(le(QStringLiteral("select ds_log_observacao from mov_log_controle where id_log_evento = 24 and id_log_registro = 800")),
              QStringLiteral("Nº do Evento alterado de: 0 para: 100"));
    // "Apagar" still clears a document's own number.
    naTransacao([&](platform::db::Transaction& tr) {
        finance::ApagaNumeroEvento(tr, daOperacao, 7);
        return 0;
    });
    EXPECT_EQ(eventos(), QStringLiteral("555,0,100"));

    // With the parameter asking for it, only numbers of registered trips.
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ST_EXIGIR_CADASTRO_EVENTO = 'S'"));
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(grava(solto, "999"), QStringLiteral("Nº do Evento não encontrado"));
    EXPECT_EQ(grava(operacao, "100"), QString());
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ST_EXIGIR_CADASTRO_EVENTO = 'N'"));
    shared::mainConnection().IBTransaction.commit();
}

// From tab 2 of the document, by keyboard: the number typed (letters do
// not enter), copied and saved; then notes appended.
TEST_F(NumeroEventoTela, DialogosDoDocumento)
{
    TfrmMovimentoFinanceiro* tela = documento(30);
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_EQ(platform::db::inteiro(dmFinanceiro->IBQ_Financeiro, "ID_FINANCEIRO"), 30);
    auto* evento = tela->findChild<QPushButton*>(QStringLiteral("btnAlterarNrEvento"));
    ASSERT_NE(evento, nullptr);
    Script::clearShown();
    Script::queueDialog([](QDialog& d) {
        if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
            d.grab().save(QDir(fotos).filePath(QStringLiteral("evento-dialogo.png")));
        auto* numero = d.findChild<QLineEdit*>(QStringLiteral("mkNrViagem"));
        numero->setFocus();
        numero->selectAll();
        QTest::keyClicks(numero, QStringLiteral("7a8b9"));
        EXPECT_EQ(numero->text(), QStringLiteral("789"));
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btCopiar")), Qt::Key_Space);
        return d.result();
    });
    evento->setFocus();
    QTest::keyClick(evento, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_FALSE(Script::shown().empty()) << avisos();
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Alteração confirmada"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("789"));
    EXPECT_EQ(le(QStringLiteral("select id_atualiza_kit from mov_financeiro where id_financeiro = 30")), QStringLiteral("789"));
    EXPECT_EQ(tela->findChild<QLineEdit*>(QStringLiteral("ID_ATUALIZA_KIT"))->text(), QStringLiteral("789"));

    // An empty box is refused and the dialog stays.
    Script::clearShown();
    Script::queueDialog([](QDialog& d) {
        auto* numero = d.findChild<QLineEdit*>(QStringLiteral("mkNrViagem"));
        EXPECT_EQ(numero->text(), QStringLiteral("789"));
        numero->clear();
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btGravar")), Qt::Key_Space);
        EXPECT_EQ(d.result(), 0);
        return int(QDialog::Rejected);
    });
    QTest::keyClick(evento, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Informe o Nº do Evento"));

    // Notes appended on a line of their own.
    Script::queueDialog([](QDialog& d) {
        auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("memAnotacoes"));
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("ligou dia 5"));
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnIncluir")), Qt::Key_Space);
        return d.result();
    });
    auto* notas = tela->findChild<QPushButton*>(QStringLiteral("btnIncluirAnotacoes"));
    notas->setFocus();
    QTest::keyClick(notas, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(le(QStringLiteral("select replace(ds_observacao, ascii_char(13), '|') from mov_financeiro where id_financeiro = 30")),
              QStringLiteral("PRIMEIRA|ligou dia 5"))
        << avisos();
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos)) {
        tela->PAba(2);
        QApplication::processEvents();
        mw->grab().save(QDir(fotos).filePath(QStringLiteral("evento-aba2.png")));
    }
}

}  // namespace
