/*
 * Drives the real screens through key presses and checks both what they show and what reaches the
 * database and the exchange folders. The fixture seeds one company, one customer and one issued
 * sale with its access key, and the helpers search for that sale, press controls and play the
 * authority's part. A request leaves as a file in "Envio"; responde() writes the answer into
 * "Retorno" and runs the monitor, after which the screen has to show the new state. Modal dialogs
 * are handled by a callback queued before the key press that opens them, which copies values into
 * locals for the test to check afterwards.
 */
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnOutrasAcoesOperacaoComercial.h"
#include "exchange/forms/UnDetalhesNFe.h"
#include "commercial/forms/UnPesquisaOperacaoComercial.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/forms/UnCartasCorrecaoNFe.h"
#include "exchange/forms/UnInutilizacaoNumeracaoNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// One value ties together the company row, the name of its exchange folder, the access key and the
// voiding identifier, so all of them build on this constant.
const QString kCnpj = QStringLiteral("11222333000181");

// The events of an authorised NF-e and the voiding of skipped numbers, as a
// firm reaches them on a new installation: the correction letter from the
// operation's actions window, the voiding register from the menu; the
// requests land in the company's "Envio" and the authority's answers come
// back through "Retorno".
class EventosNFeTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("eventos-nfe"); }
    // SetUp inserts fixed IDs such as 9701 and 9711 and commits them, so two cases sharing a
    // database would insert the same rows twice.
    bool bancoPorCaso() const override { return true; }

    void SetUp() override
    {
        // The base goes first because the lines below use its folder, its user and the open
        // connection.
        ProgramaSuite::SetUp();
        raiz_ = QDir(pasta).filePath(QStringLiteral("uninfe"));
        for (const char* p : {"Envio", "Retorno"})
            QDir().mkpath(raiz_ + QLatin1Char('/') + kCnpj + QLatin1Char('/') + QLatin1String(p));
        // The first 43 digits of the key: state 41, year and month, the 14-digit CNPJ, then 55,
        // 001 and 000000042, which repeat the model, series and number of the sale inserted below.
        // The two places have to change together.
        const QString base = QStringLiteral("41") + shared::hoje().toString(QStringLiteral("yyMM")) + kCnpj
                             + QStringLiteral("55001000000042100000007");
        // The check digit is computed from the other 43, because the year and month change with
        // the day of the run; it completes the 44 digits.
        chave_ = base + QString::number(CalcularDigitoChaveAcesso(base));
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        // The order follows the references: company and customer first, then the type of
        // operation, the sale that points to all three, and the NF-e row that shares the sale's
        // ID.
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, "
                           "CT_EMPRESA, ST_EMITENTE_NFE) values (9701, '9701', 'Ferragens Modelo Ltda', 'FERRAGENS MODELO', "
                           "'J', '%1', 'S', 'S')")
                .arg(kCnpj),
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, "
            "ST_FATURA) values (9701, 9701, '80000000', 21, 'RUA XV', '10', 'CENTRO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9702, '9702', "
            "'Construtora Horizonte', 'CONSTRUTORA HORIZONTE', 'S')",
            // A sale issued on the NF-e's own print model, as installed.
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, DS_SERIE_NF, "
            "ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ID_MODELO_DOC) values (971, 2, 'VNF', 'VENDA COM NF-E', "
            "'1', 55, 'S', 'S', (select ID_MODELO_DOC from FIX_MODELO_DOC where CD_MODELO_DOC = 'NFE55'))",
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                           "ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, "
                           "ID_MODELO_DOC_FISCAL) values (9711, 9701, 971, 9702, 3, 2, '%1', '%1', '1', 42, 100, 55)")
                .arg(hoje),
            QStringLiteral("insert into MOV_NFE (ID_NF_COMERCIO, ID_AMBIENTE_NFE, ID_FORMA_EMISSAO_NFE, CD_CHAVE_ACESSO_NFE, "
                           "NO_COD_NUMERICO_NFE, CD_ST_NFE, NO_PROTOCOLO_NFE) values (9711, -262, -255, 'NFe%1', 10000000, 100, "
                           "'141260000000001')")
                .arg(chave_),
            QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 971) "
                           "matching (ID_USUARIO, ID_NAT_OPERACAO)")
                .arg(usuario()),
            // The NF-e settings of the parameters: zone, summer time, normal
            // emission and the transmitter's folder.
            QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1', ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N', "
                           "ID_FORMA_EMISSAO_NFE = -255, ID_AMBIENTE_NFE = -262")
                .arg(raiz_ + QLatin1Char('/')),
        });
        // Until this commit the rows are visible only inside their own transaction, and the tests
        // also read and write through other attachments.
        shared::mainConnection().IBTransaction.commit();
    }

    // Ends in a slash, so a file name can be appended directly.
    QString envio() const { return raiz_ + QLatin1Char('/') + kCnpj + QStringLiteral("/Envio/"); }
    // The authority's answer dropped into "Retorno", then taken by the
    // answer monitor.
    void responde(const QString& nome, const QByteArray& xml)
    {
        // The name matters as well as the content: the callers build it from the key or identifier
        // of the request being answered.
        QFile f(raiz_ + QLatin1Char('/') + kCnpj + QStringLiteral("/Retorno/") + nome);
        // A fatal assertion leaves only this helper, not the test that called it, so the caller
        // goes on and fails later on the state it expected.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        // The scan comes after close(), which flushes the buffer; while the file is open the
        // monitor could meet it empty or cut short.
        exchange::VarreRetornosNFe(shared::mainConnection().IBDezeridi);
    }
    // Presses one key on a control and returns the messages shown since the press. Space, the
    // default, activates a focused button or check box; other keys, such as Return or F2, are
    // passed in.
    static QStringList pressiona(QWidget* alvo, int tecla = Qt::Key_Space)
    {
        // Cleared before the key, so a message from an earlier step cannot satisfy a check on this
        // one. A press made inside a dialog callback clears the list for the outer press too.
        Script::clearShown();
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key(tecla));
        QApplication::processEvents();
        testsupport::esperaCliques();
        return testsupport::mensagens();
    }
    // Matches the start of a message, not any part of it, so a text that goes on with a path or
    // other detail still counts. An empty list gives false.
    static bool contem(const QStringList& l, const QString& inicio)
    {
        for (const QString& s : l)
            if (s.startsWith(inicio))
                return true;
        return false;
    }

    // The operation found by its ID in the search.
    TfrmPesquisaOperacaoComercial* pesquisa(int id)
    {
        // Returns null when the menu entry is missing, the window does not become active or the
        // search does not find exactly one record. ASSERT macros need a void function, so the
        // callers do the asserting.
        QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Pesquisar Operações Comerciais"));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        auto* p = ativa<TfrmPesquisaOperacaoComercial>();
        if (!p)
            return nullptr;
        // Both tab widgets go to their first page before typing, so the ID field is on show
        // whatever page was open.
        p->pcPrincipal->setCurrentIndex(0);
        p->pcParametros->setCurrentIndex(0);
        p->mskID->setFocus();
        QTest::keyClicks(p->mskID, QString::number(id));
        pressiona(p->mskID, Qt::Key_Return);
        // Exactly one record is required, because the buttons pressed next act on the current
        // record of the search.
        return p->cdsOperacao.recordCount() == 1 ? p : nullptr;
    }

    // Kept without a trailing slash: the helpers add their own separator, while the value stored
    // in the parameters gets one appended.
    QString raiz_;
    // The bare 44 digits, as used in file names and shown by the correction letter. The NF-e row
    // stores them with "NFe" in front, and the details window shows that longer form.
    QString chave_;
};

TEST_F(EventosNFeTela, CorrectionLetterFromTheOperationsActions)
{
    // The operation found by its ID in the search, then its actions.
    auto* busca = pesquisa(9711);
    ASSERT_NE(busca, nullptr);
    pressiona(busca->btnOutrasAcoes);
    auto* acoes = ativa<TfrmOutrasAcoesOperacaoComercial>();
    ASSERT_NE(acoes, nullptr);
    acoes->pc->setCurrentWidget(acoes->TabSheet2);
    QApplication::processEvents();

    // An NF-e printed on the installed NF-e model opens the letter.
    QStringList avisosCarta, avisosEnvio;
    QString chaveMostrada, sequencia, situacao;
    bool imprimivel = false;
    // Queued before the button is pressed, since the press does not return until the dialog
    // closes. The cast is unchecked, so the next dialog to open has to be the letter.
    Script::queueDialog([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        auto& carta = static_cast<TfrmCriarCartaCorrecao&>(d);
        chaveMostrada = carta.edtChave->text();
        sequencia = carta.edtSequencia->text();
        carta.mmCorrecao->setFocus();
        // Thirteen characters, two short of the minimum of 15, so the first attempt to send must
        // be refused.
        QTest::keyClicks(carta.mmCorrecao, QStringLiteral("Peso bruto 12"));
        avisosCarta = pressiona(carta.btnEnviar);
        // Selecting everything makes the typing replace the refused text instead of extending it;
        // the 42 new characters pass the minimum.
        carta.mmCorrecao->selectAll();
        QTest::keyClicks(carta.mmCorrecao, QStringLiteral("Onde se le peso bruto 12 kg, leia-se 21 kg"));
        avisosEnvio = pressiona(carta.btnEnviar);
        foto(QStringLiteral("carta-correcao"));
        // The authority registers the letter; "Atualizar" shows it and
        // offers its print.
        responde(chave_ + QStringLiteral("-01-eve.xml"),
                 testsupport::TestTransmitter::retornoEvento(QStringLiteral("110110"), chave_, 1, 135,
                                                             QStringLiteral("141260000000077"), shared::agoraEmpresa()));
        // The answer is already in the database at this point, but the open dialog shows it only
        // after it is refreshed.
        pressiona(carta.btnAtualizar);
        situacao = carta.lblStatus->text();
        imprimivel = carta.btnImprimir->isEnabled();
        pressiona(carta.btnFechar);
        return int(QDialog::Accepted);
    });
    // If the operation were refused, the callback would not run and the refusal would stay in this
    // list, which the next check looks for.
    const QStringList abrir = pressiona(acoes->btnCriarCartaCorrecao);
    EXPECT_FALSE(contem(abrir, QStringLiteral("Esta opção se aplica apenas"))) << abrir.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(chaveMostrada, chave_);
    EXPECT_EQ(sequencia, QStringLiteral("1"));
    // Compares the whole list, so the refused attempt must show this message and nothing else, in
    // particular no notice of success.
    EXPECT_EQ(avisosCarta, QStringList{QStringLiteral("A Correção deve ter no mínimo 15 caractéres.")});
    EXPECT_TRUE(contem(avisosEnvio, QStringLiteral("Arquivo de Correção da NFe foi gerado com sucesso.")))
        << avisosEnvio.join(QLatin1Char('|')).toStdString();
    // The 01 is the sequence of the letter, the same 1 shown in the dialog and carried by the
    // answer's file name.
    EXPECT_TRUE(QFileInfo::exists(envio() + chave_ + QStringLiteral("-01-env-cce.xml")));
    EXPECT_TRUE(situacao.startsWith(QStringLiteral("135"))) << situacao.toStdString();
    EXPECT_TRUE(situacao.contains(QStringLiteral("141260000000077"))) << situacao.toStdString();
    EXPECT_TRUE(imprimivel);
    // A second attachment sees only committed data, so this proves that the text was saved and not
    // merely held by the form.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select DS_CORRECAO from MOV_NFE_CORRECAO where ID_NF_COMERCIO = 9711")),
              QStringLiteral("Onde se le peso bruto 12 kg, leia-se 21 kg"));

    // The letters of the operation, with the registered one on top.
    int cartas = 0;
    QString protocolo;
    Script::queueDialog([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        auto& consulta = static_cast<TfrmConsultarCartasCorrecao&>(d);
        cartas = consulta.grdCartas->rowCount();
        // On an empty grid item() returns null, so the row count is tested first and a missing
        // letter shows up as a failed check rather than a crash.
        protocolo = cartas > 0 ? consulta.grdCartas->item(0, 4)->text() : QString();
        foto(QStringLiteral("cartas-correcao"));
        pressiona(consulta.btnFechar);
        return int(QDialog::Accepted);
    });
    pressiona(acoes->btnConsultarCartaCorrecao);
    // One row also shows that the refused 13-character attempt left no letter behind.
    EXPECT_EQ(cartas, 1);
    EXPECT_EQ(protocolo, QStringLiteral("141260000000077"));
    fechaTudo();
}

TEST_F(EventosNFeTela, DetailsShowEveryAnswerOfTheRegister)
{
    // What the monitor wrote from the authority's answers.
    testsupport::execute({
        "update MOV_NFE set ID_FINALIDADE_NFE = -264, NO_RECIBO_NFE = '411000012345678', DH_PROCESSA_NFE = '2026-03-12 10:15:30', "
        "CD_ST_SIT_NFE = 100, DH_SITUACAO_NFE = '2026-03-13 08:00:00', NO_PROT_SIT_NFE = '141260000000001', "
        "DH_REMESSA_NFE = '2026-03-12 10:15:00' where ID_NF_COMERCIO = 9711",
    });
    // Committed before the window opens, so that the form finds the new values whichever
    // transaction it reads in.
    shared::mainConnection().IBTransaction.commit();
    auto* busca = pesquisa(9711);
    ASSERT_NE(busca, nullptr);
    pressiona(busca->btnConsultarDocumento);
    auto* venda = ativa<TfrmNFComercio>();
    ASSERT_NE(venda, nullptr) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();

    QStringList campos;
    Script::queueDialog([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        auto& det = static_cast<TfrmDetalhesNFe&>(d);
        // The order has to match the expected list below, as the texts are compared by position.
        for (QLineEdit* e : {det.edtFormaEmissao, det.edtAmbiente, det.edtFinalidade, det.edtSolicitacao, det.edtCodigoNumerico,
                             det.edtChave, det.edtRecibo, det.edtStNfe, det.edtProtocolo, det.edtProcessamento, det.edtStSit,
                             det.edtProtSituacao, det.edtSituacao})
            campos << e->text();
        foto(QStringLiteral("detalhes-nfe"));
        pressiona(det.btnFechar);
        return int(QDialog::Accepted);
    });
    // click() needs no focus, so the page holding the button is not brought up first. It does
    // nothing on a disabled button, in which case the callback would not run and the list would
    // stay empty.
    venda->btnDetalhesNFe->click();
    QApplication::processEvents();
    testsupport::esperaCliques();
    // The first three are codes shown as words: -255, -262 and -264 from the NF-e row. The three
    // times differ, so request (10:15:00), processing (10:15:30) and situation (the next day)
    // cannot be swapped unnoticed.
    EXPECT_EQ(campos, (QStringList{QStringLiteral("Emissão normal"), QStringLiteral("Produção"), QStringLiteral("NF-e normal"),
                                   QStringLiteral("12/03/2026 10:15:00"), QStringLiteral("10000000"), QStringLiteral("NFe") + chave_,
                                   QStringLiteral("411000012345678"), QStringLiteral("100"), QStringLiteral("141260000000001"),
                                   QStringLiteral("12/03/2026 10:15:30"), QStringLiteral("100"), QStringLiteral("141260000000001"),
                                   QStringLiteral("13/03/2026 08:00:00")}));
    fechaTudo();
}

// Tab 9's consults follow the document: an NF-e its type prints has them;
// a document of another model has them disabled.
TEST_F(EventosNFeTela, TheConsultButtonsFollowTheDocumentsModel)
{
    auto* busca = pesquisa(9711);
    ASSERT_NE(busca, nullptr);
    pressiona(busca->btnConsultarDocumento);
    auto* venda = ativa<TfrmNFComercio>();
    ASSERT_NE(venda, nullptr) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    // Leaves the page and enters it again, because setting a tab widget to its current index emits
    // no change signal. Index 8 is the ninth tab, counting from zero.
    const auto consultas = [&] {
        venda->pc->setCurrentIndex(0);
        venda->pc->setCurrentIndex(8);
        QApplication::processEvents();
        return QList<bool>{venda->btnDetalhesNFe->isEnabled(), venda->btnConsultarNfeSEFA->isEnabled(),
                           venda->btnConsultarSituacaoNfe->isEnabled()};
    };
    EXPECT_EQ(consultas(), (QList<bool>{true, true, true}));
    // The model changes behind the open window, so the buttons can only turn off if entering the
    // page looks at the stored document again.
    naOutraEstacao(QStringLiteral("update MOV_NF_COMERCIO set ID_MODELO_DOC_FISCAL = 1 where ID_NF_COMERCIO = 9711"));
    EXPECT_EQ(consultas(), (QList<bool>{false, false, false}));
    fechaTudo();
    naOutraEstacao(QStringLiteral("update MOV_NF_COMERCIO set ID_MODELO_DOC_FISCAL = 55 where ID_NF_COMERCIO = 9711"));
}

TEST_F(EventosNFeTela, NumberVoidingFromTheMenu)
{
    QAction* a = mw->acaoMenu(QStringLiteral("Tabelas"), QStringLiteral("Inutilizações de Numeração de NF-e"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmInutilizacaoNumeracaoNFe>();
    ASSERT_NE(tela, nullptr);
    // F2 starts a new record, which the "NOVA" status confirms before any field is filled.
    pressiona(tela->edtSerie, Qt::Key_F2);
    EXPECT_EQ(tela->lblSituacao->text(), QStringLiteral("NOVA"));
    tela->lkEmpresa->setFocus();
    // findData() gives -1 for a company that is not listed; the assertion stops there, before that
    // index is used to read the item's text.
    const int empresa = tela->lkEmpresa->findData(9701);
    ASSERT_GE(empresa, 0);
    QTest::keyClicks(tela->lkEmpresa, tela->lkEmpresa->itemText(empresa).left(8));
    EXPECT_EQ(tela->lkEmpresa->currentData().toInt(), 9701);
    tela->edtSerie->setFocus();
    tela->edtSerie->selectAll();
    QTest::keyClicks(tela->edtSerie, QStringLiteral("1"));
    tela->edtInicial->setFocus();
    QTest::keyClicks(tela->edtInicial, QStringLiteral("10"));
    // Tab moves the focus away, so whatever the field does on leaving happens before the range box
    // is ticked.
    QTest::keyClick(tela->edtInicial, Qt::Key_Tab);
    // A range: the box ticked, the final number typed.
    pressiona(tela->cbxFaixa);
    EXPECT_TRUE(tela->cbxFaixa->isChecked());
    tela->edtFinal->setFocus();
    tela->edtFinal->selectAll();
    QTest::keyClicks(tela->edtFinal, QStringLiteral("12"));
    QTest::keyClick(tela->edtFinal, Qt::Key_Tab);
    QApplication::processEvents();
    // Both ends count: 12 - 10 + 1 = 3.
    EXPECT_EQ(tela->lblTamanhoFaixa->text(), QStringLiteral("( A faixa de numeração contém 3 números )"));
    foto(QStringLiteral("inutilizacao-nova"));

    // The request saves the row, then writes the file.
    const QStringList avisos = pressiona(tela->btnSolicitar);
    // 41 digits: state, two-digit year, CNPJ, model 55, series 001 and the two ends padded to nine
    // digits, so 10 becomes 000000010 and 12 becomes 000000012. It names both the request and the
    // answer.
    const QString identificador = QStringLiteral("41") + shared::hoje().toString(QStringLiteral("yy")) + kCnpj
                                  + QStringLiteral("55001000000010000000012");
    EXPECT_TRUE(contem(avisos, QStringLiteral("O arquivo de inutilização foi gerado com sucesso.")))
        << avisos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(envio() + identificador + QStringLiteral("-ped-inu.xml")));
    EXPECT_EQ(tela->edtIdentificador->text(), identificador);
    EXPECT_EQ(tela->lblSituacao->text(), QStringLiteral("PENDENTE"));
    // The toolbar's count follows the row the request saved.
    EXPECT_TRUE(mw->pnlQtdeRegistros->text().contains(QRegularExpression(QStringLiteral("^\\s+1 "))))
        << mw->pnlQtdeRegistros->text().toStdString();
    // No filter is needed, as this request is the only one made in the case; joining the two
    // columns checks both ends of the range in one value.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select NO_NFE_INICIAL || '-' || NO_NFE_FINAL from MOV_NFE_INUTIL")),
              QStringLiteral("10-12"));

    // The authority's answer: the form's timer shows it.
    responde(identificador + QStringLiteral("-inu.xml"),
             testsupport::TestTransmitter::retornoInutilizacao(102, QStringLiteral("41"), shared::hoje().toString(QStringLiteral("yy")),
                                                               kCnpj, 1, 10, 12, QStringLiteral("141260000000088"),
                                                               shared::agoraEmpresa()));
    // Nothing is pressed here, unlike the letter's refresh. The wait keeps events running so the
    // timer can fire, and ends as soon as the status changes or after 8 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela->lblSituacao->text() == QLatin1String("AUTORIZADA"); }, 8000))
        << tela->lblSituacao->text().toStdString();
    EXPECT_EQ(tela->edtProtocolo->text(), QStringLiteral("141260000000088"));
    // Once authorised, the same range cannot be requested again from this record.
    EXPECT_FALSE(tela->btnSolicitar->isEnabled());
    foto(QStringLiteral("inutilizacao-autorizada"));
    fechaTudo();
}

}  // namespace
