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
#include "shell/forms/UnDireitos.h"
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
        // Each test starts from the documents without an event number and
        // no change logged, whatever an earlier one numbered.
        naOutraEstacao(QStringLiteral("update mov_financeiro set id_atualiza_kit = null where id_financeiro in (30, 31, 32)"));
        naOutraEstacao(QStringLiteral("delete from mov_log_controle where id_log_evento = 25"));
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

#include "finance/UnAnexosDocumento.h"
#include "shared/UnWeb.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

TEST(AnexosDocumento, NomesLinksEArquivos)
{
    const QDate emissao(2024, 3, 5), vencto(2024, 4, 10), baixa(2024, 4, 12);
    QString recusa;
    const struct {
        int slot, tipo;
        QDate baixa;
        const char* nome;
    } casos[] = {
        {1, 2, {}, "AB LTDA - Relatório 123 05-03-2024"},
        {2, 2, {}, "AB LTDA - A Receber 123 10-04-2024"},
        {3, 2, baixa, "AB LTDA - Recebido 123 10-04-2024"},
        {2, 1, {}, "AB LTDA - A Pagar 123 10-04-2024"},
        {3, 5, baixa, "AB LTDA - Pago 123 10-04-2024"},
        {4, 1, {}, "AB LTDA - Doc Fiscal 123 05-03-2024"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(finance::NomeAnexo(c.slot, QStringLiteral(" A/B LTDA "), QStringLiteral("12/3"), c.tipo, emissao, vencto, c.baixa, &recusa),
                  QString::fromUtf8(c.nome));
    EXPECT_TRUE(recusa.isEmpty());
    EXPECT_EQ(finance::NomeAnexo(3, QStringLiteral("X"), QStringLiteral("1"), 2, emissao, vencto, QDate(), &recusa), QString());
    EXPECT_EQ(recusa, QStringLiteral("Faltou informar a data da baixa deste documento"));

    EXPECT_TRUE(finance::LinkAnexoAceito(QStringLiteral("https://docs.example/a.pdf")));
    EXPECT_FALSE(finance::LinkAnexoAceito(QStringLiteral("HTTP://DOCS.EXAMPLE/A.PDF")));
    EXPECT_FALSE(finance::LinkAnexoAceito(QStringLiteral("file:///etc/passwd")));

    // What opens: web addresses and plain existing files only.
    QTemporaryDir pasta;
    const auto cria = [&](const QString& nome, bool executavel) {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        if (executavel)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return f.fileName();
    };
    const QString pdf = cria(QStringLiteral("nota.pdf"), false);
    const QString programa = cria(QStringLiteral("nota.sh"), true);
    const QString lancador = cria(QStringLiteral("nota.desktop"), false);
    EXPECT_EQ(finance::EnderecoAnexo(QStringLiteral("https://docs.example/a.pdf"), &recusa), QUrl(QStringLiteral("https://docs.example/a.pdf")));
    EXPECT_EQ(finance::EnderecoAnexo(pdf, &recusa), QUrl::fromLocalFile(pdf));
    for (const QString& t : {QStringLiteral("httpx://docs.example/a"), QStringLiteral("http://"), programa, lancador,
                             pasta.filePath(QStringLiteral("sumiu.pdf")), QStringLiteral("nota.pdf"), pasta.path()}) {
        recusa.clear();
        EXPECT_FALSE(finance::EnderecoAnexo(t, &recusa).isValid()) << t.toStdString();
        EXPECT_FALSE(recusa.isEmpty()) << t.toStdString();
    }
}

// The four slots from tab 2: a name to the clipboard, a file picked and
// opened, a link pasted (capitals refused) and unlinked.
TEST_F(NumeroEventoTela, AnexosDoDocumento)
{
    QStringList copiados;
    QList<QUrl> abertos;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertos << u;
                                 return true;
                             },
                             [&](const QString& t) { copiados << t; }});
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("demonstrativo.pdf")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("%PDF-1.4");
    arquivo.close();
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set NM_PASTA_EDI = '%1'").arg(pasta.path()));
    shared::mainConnection().IBTransaction.commit();

    TfrmMovimentoFinanceiro* tela = documento(32);
    ASSERT_NE(tela, nullptr) << avisos();
    tela->PAba(2);
    QApplication::processEvents();
    const auto aperta = [&](const QString& nome) {
        auto* b = tela->findChild<QPushButton*>(nome);
        EXPECT_NE(b, nullptr) << nome.toStdString();
        if (!b)
            return;
        EXPECT_TRUE(b->isEnabled()) << nome.toStdString();
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    };
    const auto guardado = [&](const char* coluna) {
        return le(QStringLiteral("select coalesce(%1, '') from mov_financeiro where id_financeiro = 32").arg(QLatin1String(coluna)));
    };
    EXPECT_FALSE(tela->findChild<QPushButton*>(QStringLiteral("btnGEDO1"))->isEnabled());
    aperta(QStringLiteral("btnGEDG1"));
    EXPECT_EQ(copiados, QStringList{QStringLiteral("CLIENTE - Relatório D32 03-03-2026")});
    // Slot 3 before the settlement.
    Script::clearShown();
    aperta(QStringLiteral("btnGEDG3"));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Faltou informar a data da baixa deste documento"));

    QString inicio;
    Script::queueDialog([&](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        if (!f)
            return int(QDialog::Rejected);
        inicio = f->directory().absolutePath();
        f->selectFile(arquivo.fileName());
        return int(QDialog::Accepted);
    });
    aperta(QStringLiteral("btnGEDS1"));
    EXPECT_EQ(inicio, QDir(pasta.path()).absolutePath());
    mw->bttSalvarClick();
    QApplication::processEvents();
    EXPECT_EQ(guardado("DS_DOC_ANEXO"), arquivo.fileName()) << avisos();
    aperta(QStringLiteral("btnGEDO1"));
    EXPECT_EQ(abertos.value(0), QUrl::fromLocalFile(arquivo.fileName()));

    Script::clearShown();
    QGuiApplication::clipboard()->setText(QStringLiteral("HTTP://DOCS.EXAMPLE/NF.PDF"));
    aperta(QStringLiteral("btnGEDC4"));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Copie para a área de transferência o link do documento desejado"));
    EXPECT_EQ(guardado("DS_DOC_FISCAL"), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("https://docs.example/nf.pdf"));
    aperta(QStringLiteral("btnGEDC4"));
    EXPECT_EQ(guardado("DS_DOC_FISCAL"), QStringLiteral("https://docs.example/nf.pdf")) << avisos();
    EXPECT_EQ(abertos.value(1), QUrl(QStringLiteral("https://docs.example/nf.pdf")));
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        mw->grab().save(QDir(fotos).filePath(QStringLiteral("anexos-aba2.png")));
    aperta(QStringLiteral("btnGEDD4"));
    EXPECT_EQ(guardado("DS_DOC_FISCAL"), QString());
    EXPECT_TRUE(tela->findChild<QPushButton*>(QStringLiteral("btnGEDC4"))->isEnabled());

    // A group without "Anexar Nota Fiscal" nor "Detalhes do Valor Principal":
    // both stay off through the screen's refreshes, and the routine itself
    // does nothing for it.
    auto* anexarNota = tela->findChild<QPushButton*>(QStringLiteral("btnGEDC4"));
    shell::setTagComponente(anexarNota, 0);
    shell::setTagComponente(tela->btnDetalhesPrincipal, 0);
    tela->HabilitaBotoesGED();
    tela->fechar_campos();
    EXPECT_FALSE(anexarNota->isEnabled());
    EXPECT_TRUE(tela->findChild<QPushButton*>(QStringLiteral("btnGEDS4"))->isEnabled());
    EXPECT_FALSE(tela->btnDetalhesPrincipal->isEnabled());
    tela->pc_GestaoEletronicaDoc(u'C', 4);
    EXPECT_EQ(guardado("DS_DOC_FISCAL"), QString());
    shared::setDesktopHooks({});
}

}  // namespace
