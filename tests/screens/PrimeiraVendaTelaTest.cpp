#include "banking/forms/UnRemessaCobranca.h"
#include "shared/UnDatas.h"
#include "banking/forms/UnRetornoCobranca.h"
#include "commercial/Fixtures.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnValidacoesOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnDuplicaDocumento.h"
#include "commercial/forms/UnNaturezaOperacao.h"
#include "commercial/forms/UnCadastrosIBSCBS.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "data/UnDmNotaFiscal.h"
#include "data/UnRegrasNumeracao.h"
#include "data/UnRegrasParametros.h"
#include "data/forms/DataForms.h"
#include "data/forms/UnNumDocumento.h"
#include "data/forms/UnCadastroParametros.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasComissao.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/UnRegrasPagamento.h"
#include "fiscal/UnRegrasICMS.h"
#include "finance/forms/UnSaldoContasCorrentes.h"
#include "support/RetornoDoBanco.h"
#include "fiscal/UnTextoXML.h"
#include "exchange/forms/UnDecisoesImportacaoTelas.h"
#include "exchange/forms/UnCapturaNFeTelas.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "support/ConferenciaFiscal.h"
#include "support/ConferenciaRTC.h"
#include "fiscal/UnSintegra.h"
#include "fiscal/forms/UnGeraArquivoSintegra.h"
#include "fiscal/forms/UnTabelasICMS.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroEnderecoPessoas.h"
#include "people/forms/UnCadastroCidades.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnCadastroFonesContatos.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/DataSet.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/UnPlanilhaFluxoCaixaConsolidado.h"
#include "products/UnPrecosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasComposicao.h"
#include "products/UnRegrasProduto.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCadastroProdutos.h"
#include "products/forms/UnCadastrosClassificacao.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "support/ConferenciaRTC.h"
#include "support/Esquemas.h"
#include "support/TestTransmitter.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "support/FakeWebServer.h"
#include "support/Referencias.h"
#include "shell/LoginContext.h"
#include "shell/UnSenha.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/UnSplash.h"
#include "screens/Programa.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "finance/forms/UnCadastroMotivoFinanceiro.h"
#include "finance/forms/UnCadastroPlanosPagamento.h"
#include "finance/forms/UnCadastrosComissao.h"
#include "finance/forms/UnGerarLancamentoComissao.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "finance/forms/UnPagamentoComissao.h"
#include "finance/forms/UnMovimentoContas.h"
#include "banking/forms/UnConciliacaobancaria.h"
#include "fiscal/forms/UnTabelaCodigosNCMNBS.h"
#include "accounting/forms/UnLancamentosContabeisTelas.h"
#include "accounting/forms/UnContasContabeisTelas.h"
#include "fiscal/UnEfdContribuicoes.h"
#include "fiscal/forms/UnGerarSpedFiscalPisCofins2.h"
#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "fiscal/UnSpedFiscal.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "support/ConferenciaFiscal.h"
#include "platform/ui/ReportPreview.h"
#include "support/forms/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTableWidget>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSetState;

namespace {

// A firm's first day on a database made as --cria-banco makes it, with the
// installation rows and nothing else: the first password, the registers and
// the first sale, typed as a user would. The search windows that pick a
// person or a product answer with the one the user would pick; everything
// else goes through the screens' keys.
class PrimeiraVendaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("primeira-venda"); }
    // Each case types the firm's registers and its first sale from the start.
    bool bancoPorCaso() const override { return true; }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        // The steps the program does not have yet pass by, as they do there.
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    }

    void TearDown() override
    {
        exchange::setImpressoraDANFE(nullptr);
        ProgramaSuite::TearDown();
        pendentes_.reset();
    }

    // The DANFE printer: each print's parameters.
    struct ImpressoraNFe : exchange::ImpressoraDANFE {
        QList<QStringList> chamadas;
        bool imprime(const QStringList& p) override
        {
            chamadas << p;
            return true;
        }
    };
    // The transmitter answers the NF-e while its details window is open.
    bool autorizaNFe_ = false;
    QString protocoloNFe_;
    std::shared_ptr<ImpressoraNFe> impressoraNFe_ = std::make_shared<ImpressoraNFe>();

    template <typename T>
    T* abreTela(const char* classe)
    {
        auto* tela = qobject_cast<T*>(abre(QString::fromLatin1(classe), "FICHA"));
        QApplication::processEvents();
        // The main window active again, as the desktop leaves it once a
        // window the screen showed while opening has gone.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }

    // A key on the widget (it takes the focus first), and what it started.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(200);
        testsupport::esperaCliques();
    }
    // The text typed into the widget, left with Tab; accented letters come
    // as the keyboard sends them, a key event with their text.
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : texto) {
            if (c.unicode() < 128)
                QTest::keyClick(alvo, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // A list item picked by typing its first letters.
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        lista->setFocus();
        QTest::keyClicks(lista, inicio);
        QTest::qWait(50);
        QApplication::processEvents();
    }
    // The list's item holding `valor`, reached from the first with the
    // arrow keys.
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(lista->currentData(), valor)
            << lista->objectName().toStdString() << " items " << lista->count() << " enabled " << lista->isEnabled()
            << " visible " << lista->isVisible() << " focus " << lista->hasFocus() << " at " << lista->currentIndex();
    }
    static void escolheTexto(QComboBox* lista, const QString& texto)
    {
        ASSERT_NE(lista, nullptr);
        const int i = lista->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString() << " not in " << lista->objectName().toStdString();
        escolheValor(lista, lista->itemData(i));
    }
    // The tabs that hold the widget brought forward with Alt and the
    // number their titles underline.
    static void mostraPagina(QWidget* campo)
    {
        for (QWidget* w = campo; w; w = w->parentWidget()) {
            auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            const int i = abas ? abas->indexOf(w) : -1;
            if (i < 0 || abas->currentIndex() == i)
                continue;
            const QString titulo = abas->tabText(i);
            const int marca = titulo.indexOf(QLatin1Char('&'));
            if (marca < 0) {
                // A page whose title underlines no key: its tab bar, reached
                // with Tab, turns with the arrow keys.
                QTabBar* barra = abas->tabBar();
                barra->setFocus(Qt::TabFocusReason);
                for (int n = 0; n < abas->count() && abas->currentIndex() != i; ++n)
                    QTest::keyClick(barra, abas->currentIndex() < i ? Qt::Key_Right : Qt::Key_Left);
                QApplication::processEvents();
                ASSERT_EQ(abas->currentIndex(), i) << "the arrows did not reach " << titulo.toStdString();
                continue;
            }
            QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : abas;
            QTest::keyClick(foco, Qt::Key(titulo.at(marca + 1).toUpper().unicode()), Qt::AltModifier);
            QApplication::processEvents();
            ASSERT_EQ(abas->currentIndex(), i) << "Alt+" << titulo.at(marca + 1).toLatin1() << " did not show "
                                               << titulo.toStdString();
        }
        QApplication::processEvents();
    }
    // A check box ticked with the space bar.
    static void marca(QCheckBox* caixa)
    {
        ASSERT_NE(caixa, nullptr);
        caixa->setFocus();
        if (!caixa->isChecked())
            QTest::keyClick(caixa, Qt::Key_Space);
        QApplication::processEvents();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    // The office screen as it stands, into the work folder (and into the
    // folder ERP_TELAS_PNG names, when set).
    void foto(QWidget*, const char* nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        const QString arquivo = QString::fromLatin1(nome) + QStringLiteral(".png");
        imagem.save(QDir(pasta).filePath(arquivo));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-") + arquivo));
    }

    // A billing address for the person shown in the register, typed in the
    // addresses screen its button opens: the postal-code service does not
    // know the CEP, the city is picked from the installation's cities with
    // the arrow keys.
    // In Belo Horizonte when `mineiro`, in São Paulo otherwise.
    void enderecoFaturamento(TfrmCadastroPessoas* pessoas, int pessoa, const char* nomeFoto, bool mineiro = false)
    {
        const QString cep = mineiro ? QStringLiteral("30110000") : QStringLiteral("01001000");
        servicoCEP.set(QStringLiteral("/ws/%1/json/").arg(cep), 200, "{\"erro\": \"true\"}");
        shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), servicoCEP.base());
        tecla(pessoas->BtnEndereco, Qt::Key_Space);
        auto* endereco = qobject_cast<TfrmCadastroEnderecoPessoas*>(mw->ActiveMDIChild());
        ASSERT_NE(endereco, nullptr) << avisos().toStdString();
        auto* linha = endereco->dsPadrao->dataSet();
        ASSERT_EQ(linha->state(), DataSetState::Insert) << avisos().toStdString();
        platform::ui::Script::clearShown();
        endereco->DBEdit1->setFocus();
        QTest::keyClicks(endereco->DBEdit1, mineiro ? QStringLiteral("30110-000") : QStringLiteral("01001-000"));
        QTest::keyClick(endereco->DBEdit1, Qt::Key_Return);
        QApplication::processEvents();
        escolheTexto(endereco->cbCidade, mineiro ? QStringLiteral("BELO HORIZONTE - MG") : QStringLiteral("SAO PAULO - SP"));
        digita(endereco->edtLogradouro, mineiro ? QStringLiteral("Rua da Bahia") : QStringLiteral("Praca da Se"));
        digita(endereco->edtNumero, QStringLiteral("100"));
        digita(endereco->edtBairro, mineiro ? QStringLiteral("Centro") : QStringLiteral("Se"));
        marca(endereco->findChild<QCheckBox*>(QStringLiteral("ST_FATURA")));
        foto(endereco, nomeFoto);
        platform::ui::Script::clearShown();
        tecla(endereco->edtBairro, Qt::Key_F3);
        ASSERT_EQ(linha->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NO_CEP || ' ' || ID_CIDADE || ' ' || ST_FATURA from CAD_END_PESSOA"
                                                " where ID_PESSOA = %1")
                                     .arg(pessoa))
                      .toStdString(),
                  mineiro ? "30110000 17 S" : "01001000 20 S");
        tecla(endereco->edtBairro, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The first day up to the first sale printed, through the program's
    // screens alone, by keyboard: our company with its billing address, an
    // operation type of our own document, its numbering, a client with its
    // CNPJ, address and fiscal marks, two products with their prices, and a
    // sale of both calculated and printed. Nothing is written but by the
    // screens.
    void primeiraVendaImpressa()
    {
        // --- our company ----------------------------------------------------------------------
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Ferragens Primeira Ltda"));
        digita(pessoas->DBEdit3, QStringLiteral("PRIMEIRA"));
        marca(pessoas->ckNossaEmpresa);
        foto(pessoas, "1-empresa");
        // The documents an issuer of NF-e states: its CNPJ and state
        // registration, the mark of an issuer and its tax regime.
        auto* cnpjEmpresa = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_CNPJ_CPF"));
        ASSERT_NE(cnpjEmpresa, nullptr);
        mostraPagina(cnpjEmpresa);
        cnpjEmpresa->setFocus();
        QTest::keyClicks(cnpjEmpresa, QStringLiteral("11.444.777/0001-61"));
        QTest::keyClick(cnpjEmpresa, Qt::Key_Tab);
        auto* ie = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_IE_RG"));
        ASSERT_NE(ie, nullptr);
        ie->setFocus();
        QTest::keyClicks(ie, empresaMineira_ ? QStringLiteral("0623079040081") : QStringLiteral("110042490114"));
        QTest::keyClick(ie, Qt::Key_Tab);
        auto* nossa = pessoas->findChild<QToolButton*>(QStringLiteral("btn(3E) Nossa empresa"));
        ASSERT_NE(nossa, nullptr);
        mostraPagina(nossa);
        tecla(nossa, Qt::Key_Space);
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|ST_EMITENTE_NFE")));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|CT_TRIBUTACAO_ICMS")));
        // The firm of Minas Gerais makes what it sells: it levies the IPI too.
        if (empresaMineira_)
            marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|CT_TRIBUTACAO_IPI")));
        escolheValor(pessoas->findChild<QComboBox*>(QStringLiteral("(3E) Nossa empresa|ID_REGIME_TRIBUTARIO")),
                     simplesNacional_ ? -158 : -160);
        // Its services go by the national NFS-e, outside the Simples Nacional.
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|ST_EMITENTE_NFSE")));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|ST_EMISSOR_NACIONAL_NFSE")));
        escolheTexto(pessoas->findChild<QComboBox*>(QStringLiteral("(3E) Nossa empresa|ID_REGIME_TRIBUTACAO_SERVICOS")),
                     QStringLiteral("Não Optante"));
        foto(pessoas, "1-empresa-emitente");
        mostraPagina(pessoas->DBEdit3);
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        empresa = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        ASSERT_EQ(segundaEstacao(QStringLiteral("select CT_EMPRESA || TP_PESSOA from CAD_PESSOA where ID_PESSOA = %1").arg(empresa)),
                  QStringLiteral("SJ"));
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NO_CNPJ_CPF || ' ' || NO_IE_RG || ' ' || ST_EMITENTE_NFE || CT_TRIBUTACAO_ICMS || ' ' || ID_REGIME_TRIBUTARIO"
                                                " from CAD_PESSOA where ID_PESSOA = %1")
                                     .arg(empresa))
                      .toStdString(),
                  simplesNacional_ ? "11444777000161 110042490114 SS -158"
                  : empresaMineira_ ? "11444777000161 0623079040081 SS -160"
                                    : "11444777000161 110042490114 SS -160");
        enderecoFaturamento(pessoas, empresa, "1-empresa-endereco", empresaMineira_);

        // --- the operation type: a sale of our own document, printed without a layout -----
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        tecla(tipos->edtNome, Qt::Key_F2);
        ASSERT_EQ(tipo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(tipos->edtNome, QStringLiteral("VENDA"));
        digita(tipos->edtCodigo, QStringLiteral("5102"));
        // The installation ships a type under 5102 already: the first save
        // (a change of tab saves) says so, and the firm keeps its own beside it.
        platform::ui::Script::queueAnswer(platform::ui::Yes);
        escolheValor(tipos->cmbMovEstoque, 2);
        marca(qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_COMERCIAL"))));
        foto(tipos, "2-tipo");
        EXPECT_EQ(tipo->fieldByName(QStringLiteral("ID_TP_MOV_ESTOQUE")).asInteger(), 2);
        EXPECT_EQ(tipo->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString(), QStringLiteral("VENDA"));
        EXPECT_EQ(tipo->fieldByName(QStringLiteral("ST_COMERCIAL")).asString(), QStringLiteral("S"));
        // Our own document, registered as printed without a layout ("SEM"),
        // priced by the sale price.
        auto* propria = tipos->chkNotaEmpresa;
        mostraPagina(propria);
        marca(propria);
        marca(tipos->chkImprimeNota);
        escolheValor(qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC"))), 6);
        digita(tipos->edtSerie, QStringLiteral("1"));
        foto(tipos, "2-tipo-impressao");
        auto* tipoPreco = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_PRECO")));
        mostraPagina(tipoPreco);
        escolheValor(tipoPreco, 6);
        foto(tipos, "2-tipo-preco");
        // Saved from the first page, where the record keys act.
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString() << " focus "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-") << " "
            << tipo->fieldByName(QStringLiteral("ID_MODELO_DOC")).asString().toStdString() << " "
            << tipo->fieldByName(QStringLiteral("ST_NOTA_EMPRESA")).asString().toStdString();
        natureza = tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_NOTA_EMPRESA || ST_IMPRIME_NOTA || ' ' || ID_MODELO_DOC || ' ' || ID_TP_PRECO"
                                                " from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = %1")
                                     .arg(natureza)),
                  QStringLiteral("SS 6 6"));

        // --- the numbering of our documents -------------------------------------------------
        auto* numeracao = abreTela<TfrmNumDocumento>("TfrmNumDocumento");
        ASSERT_NE(numeracao, nullptr);
        auto* numero = numeracao->dsPadrao->dataSet();
        tecla(numeracao->lkEmpresa, Qt::Key_F2);
        ASSERT_EQ(numero->state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(numeracao->lkEmpresa, empresa);
        escolheValor(numeracao->lkModeloDoc, 6);
        digita(numeracao->edtSerie, QStringLiteral("1"));
        digita(numeracao->edtProximoNumero, QStringLiteral("1"));
        foto(numeracao, "3-numeracao");
        tecla(numeracao->edtProximoNumero, Qt::Key_F3);
        ASSERT_EQ(numero->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_EMPRESA || ' ' || ID_MODELO_DOC || ' ' || trim(DS_SERIE_NF) || ' ' || NO_PROXIMO_NUM"
                                                " from TAB_NUM_DOCUMENTO")),
                  QStringLiteral("%1 6 1 1").arg(empresa));

        // --- the client: a legal person with its CNPJ and a billing address ---------------
        pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Construtora Cliente Ltda"));
        digita(pessoas->DBEdit3, QStringLiteral("CLIENTE"));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_CLIENTE")));
        auto* cnpj = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_CNPJ_CPF"));
        ASSERT_NE(cnpj, nullptr);
        mostraPagina(cnpj);
        // Alt+2 shows the legal person's documentation, writable while the
        // person is being inserted.
        ASSERT_TRUE(cnpj->isVisible());
        ASSERT_FALSE(cnpj->isReadOnly());
        // Typed into the empty masked edit (the test's Ctrl+A carries the
        // letter "a", which this mask takes as a character).
        cnpj->setFocus();
        QTest::keyClicks(cnpj, QStringLiteral("11.222.333/0001-81"));
        QTest::keyClick(cnpj, Qt::Key_Tab);
        if (clienteContribuinte_) {
            // A contributor of the ICMS, with its state registration.
            auto* ieCliente = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_IE_RG"));
            ASSERT_NE(ieCliente, nullptr);
            ieCliente->setFocus();
            QTest::keyClicks(ieCliente, QStringLiteral("112223330003"));
            QTest::keyClick(ieCliente, Qt::Key_Tab);
        }
        foto(pessoas, "4-cliente-cnpj");
        // The fiscal marks Calcular requires of every recipient, chosen from
        // their codes on the group "(2B) Tributação" its button shows.
        tecla(pessoas->findChild<QToolButton*>(QStringLiteral("btn(2B) Tributação")), Qt::Key_Space);
        for (const auto& [coluna, codigo] : {std::pair{"CT_CONTRIBUINTE_ICMS", clienteContribuinte_ ? "S" : "N"},
                                             std::pair{"CT_CATEGORIA", clienteRevendedor_ ? "R" : "C"}}) {
            auto* lista = pessoas->findChild<QComboBox*>(QStringLiteral("(2B) Tributação|") + QLatin1String(coluna));
            ASSERT_NE(lista, nullptr) << coluna;
            ASSERT_TRUE(lista->isVisible()) << coluna;
            escolheValor(lista, QString::fromLatin1(codigo));
        }
        // The federal regime from the installation's list: another regime than the simplified one.
        escolheValor(pessoas->findChild<QComboBox*>(QStringLiteral("(2B) Tributação|ID_REGIME_TRIBUTARIO_FEDERAL")), -252);
        foto(pessoas, "4-cliente-tributacao");
        mostraPagina(pessoas->DBEdit3);
        foto(pessoas, "4-cliente");
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        cliente = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select CT_CLIENTE || TP_PESSOA || ' ' || NO_CNPJ_CPF || ' ' || CT_CONTRIBUINTE_ICMS"
                                                " || CT_CATEGORIA || ' ' || ID_REGIME_TRIBUTARIO_FEDERAL from CAD_PESSOA"
                                                " where ID_PESSOA = %1")
                                     .arg(cliente)),
                  QStringLiteral("SJ 11222333000181 %1%2 -252")
                      .arg(QLatin1Char(clienteContribuinte_ ? 'S' : 'N'))
                      .arg(QLatin1Char(clienteRevendedor_ ? 'R' : 'C')));

        enderecoFaturamento(pessoas, cliente, "5-cliente-endereco");
        // --- two products with their sale prices -------------------------------------------
        auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
        ASSERT_NE(produtos, nullptr);
        auto* produto = produtos->dsPadrao->dataSet();
        struct Novo {
            const char* codigo;
            const char* nome;
            const char* preco;
        };
        for (const Novo& n : {Novo{"A1", "Alicate", "12,50"}, Novo{"B2", "Broca", "3"}}) {
            tecla(produtos->DBEdit1, Qt::Key_F2);
            ASSERT_EQ(produto->state(), DataSetState::Insert) << avisos().toStdString();
            digita(produtos->DBEdit2, QString::fromLatin1(n.codigo));
            digita(produtos->edtNome, QString::fromLatin1(n.nome));
            if (auto* unidade = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_UNIDADE"))))
                digita(unidade, QStringLiteral("UN"));
            platform::ui::Script::clearShown();
            tecla(produtos->edtNome, Qt::Key_F3);
            ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
            idsProdutos << produto->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
            // The price tab, unlocked by its button, saved on the way back to the
            // first tab.
            auto* venda = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("VL_VENDA")));
            ASSERT_NE(venda, nullptr);
            mostraPagina(venda);
            tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")), Qt::Key_Space);
            ASSERT_FALSE(venda->isReadOnly());
            digita(venda, QString::fromLatin1(n.preco));
            foto(produtos, "6-produto-preco");
            mostraPagina(produtos->edtNome);
            ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
        }
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(CD_PRODUTO || ':' || VL_VENDA, ' ') from (select * from CAD_PRODUTO"
                                                " order by CD_PRODUTO)")),
                  QStringLiteral("A1:12.5000 B2:3.0000"));

        // --- the sale ------------------------------------------------------------------------
        // The search windows answer with the client and, line by line, the
        // products.
        shared::setPersonSearchLauncher([c = cliente](const QString&) { return c; });
        aEscolher = idsProdutos;
        shared::setProductSearchLauncher([this](bool, bool, int) { return aEscolher.isEmpty() ? 0 : aEscolher.takeFirst(); });
        venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
        ASSERT_NE(venda, nullptr);
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, natureza);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), cliente) << avisos().toStdString();
        escolheValor(venda->cmbEmpresa, empresa);
        hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            // Reached by Tab, as the user does: the date shown is selected and typed over.
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        foto(venda, "7-venda");
        // Alt+2 saves the header and shows the lines.
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        ASSERT_EQ(venda->pc->currentIndex(), 1) << avisos().toStdString();
        documento = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
        for (const char* quantidade : {"2,5", "1"}) {
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
            ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
            ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(venda->DBEdit16));
            digita(venda->DBEdit16, QString::fromLatin1(quantidade));
            foto(venda, "8-venda-linha");
            tecla(QApplication::focusWidget(), Qt::Key_F3);
            ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
        }
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(QT_PRODUTO || ':' || VL_UNITARIO || ':' || VL_TOTAL, ' ') from (select *"
                                                " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1 order by ID_PRODUTO)")
                                     .arg(documento))
                      .toStdString(),
                  "2.500:12.5000:31.25 1.000:3.0000:3.00");

        // Calcular with Alt+C, Imprimir with Alt+I.
        platform::ui::Script::clearShown();
        tecla(venda->pc, Qt::Key_C, Qt::AltModifier);
        foto(venda, "9-venda-calculada");
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_PRODUTOS || ' ' || VL_TOTAL_NF from MOV_NF_COMERCIO"
                                                " where ID_NF_COMERCIO = %1")
                                     .arg(documento))
                      .toStdString(),
                  "2 34.25 34.25")
            << avisos().toStdString();
        platform::ui::Script::clearShown();
        tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
        foto(venda, "10-venda-impressa");
        EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF || ' ' || n.NR_NOTA_FISCAL || ' ' || trim(n.DS_SERIE_NF) from"
                                                " MOV_NF_COMERCIO n join FIX_ST_NF s on s.ID_ST_NF = n.ID_ST_NF"
                                                " where n.ID_NF_COMERCIO = %1")
                                     .arg(documento)),
                  QStringLiteral("IMPRESSO 1 1"))
            << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO")), QStringLiteral("2"));
        // The type levies neither ICMS nor IPI: the calculation stored both as
        // zero, on the document and on its lines.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_ICMS || ' ' || VL_IPI || ' ' || (select sum(coalesce(VL_ICMS, 0) +"
                                                " coalesce(VL_IPI, 0)) from MOV_NF_COMERCIO_ITEM i where i.ID_NF_COMERCIO ="
                                                " n.ID_NF_COMERCIO) from MOV_NF_COMERCIO n where ID_NF_COMERCIO = %1")
                                     .arg(documento))
                      .toStdString(),
                  "0.00 0.00 0.00");
    }

    // The registers a sale in installments reads, typed into their screens:
    // the receivables' motive with its group, and a 30/60 payment plan.
    void registrosDoPrazo()
    {
        // --- the group of the motives of the receivables -----------------------------
        auto* grupos = abreTela<TfrmCadastroGruposMotivo>("TfrmCadastroGruposMotivo");
        ASSERT_NE(grupos, nullptr);
        auto* nomeGrupo = grupos->findChild<QLineEdit*>(QStringLiteral("NM_GRUPO_MOTIVO"));
        ASSERT_NE(nomeGrupo, nullptr);
        auto* grupo = grupos->NomeDataSet;
        ASSERT_NE(grupo, nullptr);
        tecla(nomeGrupo, Qt::Key_F2);
        ASSERT_EQ(grupo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeGrupo, QStringLiteral("RECEITAS"));
        escolheValor(grupos->findChild<QComboBox*>(QStringLiteral("CD_GRUPO_CONTABIL")), QStringLiteral("R"));
        foto(grupos, "20-grupo-motivo");
        platform::ui::Script::clearShown();
        tecla(nomeGrupo, Qt::Key_F3);
        ASSERT_EQ(grupo->state(), DataSetState::Browse) << avisos().toStdString();
        idGrupoMotivo = grupo->fieldByName(QStringLiteral("ID_GRUPO_MOTIVO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NM_GRUPO_MOTIVO || ' ' || CD_GRUPO_CONTABIL from TAB_GRUPO_MOTIVO"
                                                " where ID_GRUPO_MOTIVO = %1")
                                     .arg(idGrupoMotivo)),
                  QStringLiteral("RECEITAS R"));
        tecla(nomeGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the motive of the sales' receivables -------------------------------------
        auto* motivos = abreTela<TfrmCadastroMotivoFinanceiro>("TfrmCadastroMotivoFinanceiro");
        ASSERT_NE(motivos, nullptr);
        auto* motivo = motivos->NomeDataSet;
        ASSERT_NE(motivo, nullptr);
        tecla(motivos->edDescricao, Qt::Key_F2);
        ASSERT_EQ(motivo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(motivos->edDescricao, QStringLiteral("VENDAS"));
        escolheValor(motivos->lkGrupo, idGrupoMotivo);
        escolheValor(motivos->findChild<QComboBox*>(QStringLiteral("ID_TP_MOV_FINANC")), 2);
        foto(motivos, "21-motivo");
        mostraPagina(motivos->edHistorico);
        digita(motivos->edHistorico, QStringLiteral("VENDA"));
        mostraPagina(motivos->edDescricao);
        platform::ui::Script::clearShown();
        tecla(motivos->edDescricao, Qt::Key_F3);
        ASSERT_EQ(motivo->state(), DataSetState::Browse) << avisos().toStdString();
        idMotivo = motivo->fieldByName(QStringLiteral("ID_MOTIVO_FINANC")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_MOTIVO_FINANC || ' ' || ID_GRUPO_MOTIVO || ' ' || ID_TP_MOV_FINANC"
                                                " || ' ' || DS_HISTORICO from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC = %1")
                                     .arg(idMotivo)),
                  QStringLiteral("VENDAS %1 2 VENDA").arg(idGrupoMotivo));
        tecla(motivos->edDescricao, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- a payment plan of two installments, at 30 and 60 days --------------------
        auto* planos = abreTela<TfrmCadastroPlanosPagamento>("TfrmCadastroPlanosPagamento");
        ASSERT_NE(planos, nullptr);
        auto* plano = planos->NomeDataSet;
        ASSERT_NE(plano, nullptr);
        tecla(planos->dbNome, Qt::Key_F2);
        ASSERT_EQ(plano->state(), DataSetState::Insert) << avisos().toStdString();
        digita(planos->dbNome, QStringLiteral("30/60"));
        digita(planos->dbParcelas, QStringLiteral("2"));
        digita(planos->dbDias[1], QStringLiteral("30"));
        digita(planos->dbDias[2], QStringLiteral("60"));
        foto(planos, "22-plano-pagamento");
        platform::ui::Script::clearShown();
        tecla(planos->dbNome, Qt::Key_F3);
        ASSERT_EQ(plano->state(), DataSetState::Browse) << avisos().toStdString();
        idPlano = plano->fieldByName(QStringLiteral("ID_PLANO_PAGTO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NM_PLANO_PAGTO || ' ' || QT_PARCELAS || ' ' || QT_PRAZO1 || ' ' || QT_PRAZO2"
                                                " from TAB_PLANO_PAGTO where ID_PLANO_PAGTO = %1")
                                     .arg(idPlano)),
                  QStringLiteral("30/60 2 30 60"));
        tecla(planos->dbNome, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The bank, a supplier of the firm, and the account that collects by
    // boleto on its collection model, typed into the people and account
    // registers.
    void contaCobranca()
    {
        // --- the bank ---------------------------------------------------------------------
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Banco do Brasil S.A."));
        digita(pessoas->DBEdit3, QStringLiteral("BANCO DO BRASIL"));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_FORNECEDOR")));
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        idBanco = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        tecla(pessoas->DBEdit3, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the account ------------------------------------------------------------------
        auto* contas = abreTela<TfrmCadastroContasCorrentes>("TfrmCadastroContasCorrentes");
        ASSERT_NE(contas, nullptr);
        auto* conta = contas->dsPadrao->dataSet();
        tecla(contas->edBanco, Qt::Key_F2);
        ASSERT_EQ(conta->state(), DataSetState::Insert) << avisos().toStdString();
        const auto campo = [&](const char* nome, const QString& texto) {
            auto* ed = contas->findChild<QLineEdit*>(QString::fromLatin1(nome));
            ASSERT_NE(ed, nullptr) << nome;
            mostraPagina(ed);
            digita(ed, texto);
        };
        campo("NM_CONTA", QStringLiteral("BB COBRANCA"));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_TITULAR")), empresa);
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_BANCO")), idBanco);
        campo("CD_BANCO", QStringLiteral("001"));
        campo("DV_BANCO", QStringLiteral("9"));
        campo("CD_AGENCIA", QStringLiteral("1234"));
        campo("DV_AGENCIA", QStringLiteral("5"));
        campo("CD_CONTA", QStringLiteral("67890"));
        campo("DV_CONTA", QStringLiteral("1"));
        mostraPagina(contas->lkModelo);
        escolheValor(contas->lkModelo, 1);
        campo("CD_CEDENTE", QStringLiteral("1234567"));
        campo("CD_CARTEIRA", QStringLiteral("17"));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("CD_EDI_IDENTIFICACAO")), QStringLiteral("N"));
        mostraPagina(contas->lkImprime);
        escolheValor(contas->lkImprime, QStringLiteral("E"));
        campo("NO_PROXIMO_NUM", QStringLiteral("1"));
        // The folders of the bank's files, and the first remittance's number.
        pastaRemessa = QDir(pasta).filePath(QStringLiteral("remessas"));
        pastaRetorno = QDir(pasta).filePath(QStringLiteral("retornos"));
        QDir().mkpath(pastaRemessa);
        QDir().mkpath(pastaRetorno);
        campo("DS_DIRETORIO_ENVIO", pastaRemessa);
        campo("DS_DIRETORIO_RECEB", pastaRetorno);
        campo("NO_PROX_REMESSA", QStringLiteral("1"));
        {
            auto* local = contas->findChild<QPlainTextEdit*>(QStringLiteral("DS_LOCAL_PAGTO"));
            ASSERT_NE(local, nullptr);
            mostraPagina(local);
            local->setFocus();
            QTest::keyClicks(local, QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
        }
        mostraPagina(contas->lkModelo);
        foto(contas, "23-conta-cobranca");
        platform::ui::Script::clearShown();
        tecla(contas->edCedente, Qt::Key_F3);
        ASSERT_EQ(conta->state(), DataSetState::Browse) << avisos().toStdString();
        idConta = conta->fieldByName(QStringLiteral("ID_CONTA")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_TITULAR || ' ' || ID_BANCO || ' ' || CD_BANCO || ' ' || ID_MODELO_COB_BANCO"
                                                " || ' ' || trim(CD_CEDENTE) || ' ' || trim(CD_CARTEIRA) || ' ' || ST_IMPRIME_BOLETO"
                                                " from CAD_CONTA where ID_CONTA = %1")
                                     .arg(idConta)),
                  QStringLiteral("%1 %2 001 1 1234567 17 E").arg(empresa).arg(idBanco));
        tecla(contas->edCedente, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // "Gerar Lançamentos de Comissões" from the menu over today, run with
    // "Executar"; with documents to post it must succeed.
    void geraLancamentosComissao(bool comNotas)
    {
        QAction* lancamentos = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Comissões das Vendas|Gerar Lançamentos de Comissões"));
        ASSERT_NE(lancamentos, nullptr);
        lancamentos->trigger();
        QApplication::processEvents();
        auto* geracao = qobject_cast<TfrmGerarLancamentoComissao*>(QApplication::activeWindow());
        if (!geracao)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* g = qobject_cast<TfrmGerarLancamentoComissao*>(w); g && g->isVisible())
                    geracao = g;
        if (!geracao)
            geracao = mw->findChild<TfrmGerarLancamentoComissao*>();
        ASSERT_NE(geracao, nullptr) << avisos().toStdString();
        EXPECT_EQ(geracao->lkEmpresa->currentText(), QStringLiteral("<TODAS>"));
        foto(geracao, "16-gerar-lancamentos-comissao");
        platform::ui::Script::clearShown();
        tecla(geracao->btnConfirmar, Qt::Key_Space);
        if (comNotas)
            EXPECT_TRUE(avisos().contains(QStringLiteral("Processamento concluído com sucesso."))) << avisos().toStdString();
        else
            EXPECT_TRUE(avisos().contains(QStringLiteral("Processamento concluído com sucesso.")) ||
                        avisos().contains(QStringLiteral("Não foi encontrado NFs para geração da comissão de venda.")))
                << avisos().toStdString();
        geracao->close();
        QApplication::processEvents();
    }

    // The seller, a person of the category "Vendedor", then on the client's
    // "(2F) Comissão de Venda" its seller and the rate of its sales.
    void vendedorDoCliente()
    {
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Representações Vendas Ltda"));
        digita(pessoas->DBEdit3, QStringLiteral("VENDEDOR"));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_REPRESENT")));
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        vendedor = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        ASSERT_GT(vendedor, 0);
        tecla(pessoas->DBEdit3, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // The register opened again lists the new seller; F7 and Alt+Right to the client.
        pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit3, Qt::Key_F7);
        for (int i = 0; i < 20 && pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger() != cliente; ++i)
            tecla(pessoas->DBEdit3, Qt::Key_Right, Qt::AltModifier);
        ASSERT_EQ(pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), cliente) << avisos().toStdString();
        tecla(pessoas->findChild<QToolButton*>(QStringLiteral("btn(2F) Comissão de Venda")), Qt::Key_Space);
        // The group's "Alterar" unlocks its fields.
        tecla(pessoas->findChild<QPushButton*>(QStringLiteral("btnAlterar (2F) Comissão de Venda")), Qt::Key_Space);
        escolheValor(pessoas->findChild<QComboBox*>(QStringLiteral("(2F) Comissão de Venda|ID_VENDEDOR")), vendedor);
        auto* taxa = pessoas->findChild<QLineEdit*>(QStringLiteral("(2F) Comissão de Venda|PO_COMISSAO"));
        ASSERT_NE(taxa, nullptr);
        digita(taxa, QStringLiteral("5"));
        foto(pessoas, "17-vendedor-do-cliente");
        platform::ui::Script::clearShown();
        tecla(taxa, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_VENDEDOR || ' ' || PO_COMISSAO || ' ' || ST_CREDITO_FAT"
                                                " from CAD_PESSOA where ID_PESSOA = %1")
                                     .arg(cliente)),
                  QStringLiteral("%1 5.00 N").arg(vendedor))
            << avisos().toStdString();
        tecla(taxa, Qt::Key_Escape);
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // After the receipt, the commission postings of the month generated from
    // the menu, then read on "Comissões Geradas": the seller's commission of
    // each installment, 5% of its 50,00, the settled one received on the day
    // the bank paid it, the open one waiting for its due date.
    void comissaoDoRecebimento()
    {
        const QString pagoEm = shared::hoje().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        geraLancamentosComissao(true);
        if (HasFatalFailure())
            return;
        auto* consulta = abreTela<TfrmConsultaComissaoGerada>("TfrmConsultaComissaoGerada");
        ASSERT_NE(consulta, nullptr) << avisos().toStdString();
        DataSet* postagens = consulta->dsPadrao->dataSet();
        ASSERT_NE(postagens, nullptr);
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : consulta, Qt::Key_F7);
        postagens->fetchAll();
        QStringList vistas;
        for (postagens->first(); !postagens->eof(); postagens->next()) {
            const auto c = [&](const char* nome) { return postagens->fieldByName(QLatin1String(nome)); };
            vistas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(c("TP_REGISTRO").asString(), QString::number(c("ID_VENDEDOR").asInteger()),
                               c("ID_FINANCEIRO").asString(), QString::number(c("VL_COMISSAO").asDouble(), 'f', 2),
                               c("ST_RECEBIMENTO").asString(),
                               c("DT_CREDITO").asDate().toString(QStringLiteral("yyyy-MM-dd")));
        }
        postagens->first();
        QApplication::processEvents();
        foto(consulta, "27-comissoes-geradas");
        vistas.sort();
        const QStringList parcelas = segundaEstacao(QStringLiteral("select list(ID_FINANCEIRO || ' ' || coalesce(cast(DT_BAIXA as"
                                                                   " varchar(10)), cast(DT_VENCTO as varchar(10))) || ' '"
                                                                   " || iif(DT_BAIXA is null, 'N', 'S'), '|') from (select * from"
                                                                   " MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by ID_FINANCEIRO)")
                                                        .arg(vendaParcelada))
                                         .split(QLatin1Char('|'));
        ASSERT_EQ(parcelas.size(), 2) << parcelas.join(QLatin1Char('|')).toStdString();
        QStringList esperadas;
        for (const QString& p : parcelas) {
            const QStringList partes = p.split(QLatin1Char(' '));
            esperadas << QStringLiteral("2 %1 %2 2.50 %3 %4").arg(vendedor).arg(partes[0], partes[2], partes[1]);
        }
        esperadas.sort();
        EXPECT_EQ(vistas.join(QLatin1Char('|')).toStdString(), esperadas.join(QLatin1Char('|')).toStdString()) << avisos().toStdString();
        EXPECT_TRUE(esperadas.join(QLatin1Char('|')).contains(QStringLiteral(" 2.50 S ") + pagoEm));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();

        // "Gerar Contas a Pagar das Comissões" over this month, the shipped
        // motive "COMISSOES": the seller is owed the received installment's
        // 2,50 alone, and only that posting takes the payment's protocol.
        auto* pagar = abreTela<TfrmGerarContasPagarComissaoMod2>("TfrmGerarContasPagarComissaoMod2");
        ASSERT_NE(pagar, nullptr) << avisos().toStdString();
        const QDate hojeData = shared::hoje();
        for (const auto& [edicao, dia] : {std::pair{pagar->dtInicial, QDate(hojeData.year(), hojeData.month(), 1)},
                                          std::pair{pagar->dtFinal, QDate(hojeData.year(), hojeData.month(), hojeData.daysInMonth())}}) {
            edicao->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(edicao, QStringLiteral("01") + dia.toString(QStringLiteral("MMyyyy")));
            edicao->setSelectedSection(QDateTimeEdit::DaySection);
            QTest::keyClicks(edicao, dia.toString(QStringLiteral("dd")));
            QApplication::processEvents();
            ASSERT_EQ(edicao->date(), dia) << edicao->date().toString(Qt::ISODate).toStdString();
            // Tab to the next field: the preview follows the period.
            tecla(edicao, Qt::Key_Tab);
        }
        escolheValor(pagar->lkEmpresa, empresa);
        escolheTexto(pagar->lkMotivo, QStringLiteral("COMISSOES"));
        tecla(pagar->dtVencto, Qt::Key_Up);
        ASSERT_EQ(pagar->gradeVendedores->rowCount(), 1) << avisos().toStdString();
        EXPECT_EQ(pagar->gradeVendedores->item(0, 2)->text(), QStringLiteral("2,50"));
        foto(pagar, "28-contas-pagar-comissoes");
        platform::ui::Script::clearShown();
        tecla(pagar->dtVencto, Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(avisos().contains(QStringLiteral("Contas a Pagar das Comissões gerada com sucesso!"))) << avisos().toStdString();
        // The payable, and the receivable whose commission it pays stamped
        // with the same protocol.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(VL_DOCUMENTO || ' ' || ID_PESSOA || ' ' || ID_TP_MOV_FINANC, '|') from"
                                                " (select * from MOV_FINANCEIRO where ID_COMISSAO_GERADA is not null"
                                                " order by ID_TP_MOV_FINANC)")),
                  QStringLiteral("2.50 %1 1|50.00 %2 2").arg(vendedor).arg(cliente))
            << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(trim(ST_RECEBIMENTO || iif(ID_COMISSAO_GERADA is null, ' aberta', ' paga')), '|')"
                                                " from (select * from MOV_COMISSAO where ID_NF_COMERCIO = %1 order by ST_RECEBIMENTO)")
                                     .arg(vendaParcelada)),
                  QStringLiteral("N aberta|S paga"));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // A sale of eight of the first product in installments by boleto, on
    // the plan, account and motive the members name: Calcular makes the
    // installments, Imprimir prints the sale; its commission, the
    // commission entries, the installments on Movimentos Financeiros and
    // the boleto of the first as PDF.
    void vendaAPrazo()
    {
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
        aEscolher = {idsProdutos.first()};
        // The sale screen opened again from the menu.
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
        ASSERT_NE(operacoes, nullptr);
        operacoes->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
        ASSERT_NE(venda, nullptr) << avisos().toStdString();
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, natureza);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), cliente) << avisos().toStdString();
        escolheValor(venda->cmbEmpresa, empresa);
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            // Reached by Tab: the date shown is selected and typed over.
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        const int aPrazo = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        ASSERT_NE(aPrazo, documento);
        vendaParcelada = aPrazo;
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
        digita(venda->DBEdit16, QStringLiteral("8"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
        // The item's commission, 0,00 under a type that calculates none,
        // says where that is set.
        ASSERT_NE(venda->lblOrigemComissao, nullptr);
        EXPECT_TRUE(venda->lblOrigemComissao->isVisible());
        if (vendedorNaVenda_) {
            EXPECT_EQ(venda->lblOrigemComissao->text(), QStringLiteral("(0,00: a do documento vem do cliente)"));
            EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_VENDEDOR")).asInteger(), vendedor) << avisos().toStdString();
        } else {
            EXPECT_EQ(venda->lblOrigemComissao->text(), QStringLiteral("(tipo sem comissão)"));
            EXPECT_TRUE(venda->lblOrigemComissao->toolTip().contains(QStringLiteral("\"2D. Comissões\", \"Calcular Comissão\"")))
                << venda->lblOrigemComissao->toolTip().toStdString();
        }
        foto(venda, "10b-item-comissao");

        // "5.Pagamentos": the plan, the boleto and the account that collects.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
        escolheValor(venda->cmbContaCobranca, idConta);
        escolheValor(venda->RxDBLookupCombo5, idPlano);
        escolheValor(venda->cmbFormaPagto, -2);
        foto(venda, "11-venda-a-prazo");

        // Calcular makes the installments of the plan; Imprimir prints the sale.
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_TOTAL_NF || ' ' || ID_PLANO_PAGTO || ' ' || ID_TP_PAGTO"
                                                " || ' ' || ID_CONTA from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                     .arg(aPrazo))
                      .toStdString(),
                  QStringLiteral("2 100.00 %1 -2 %2").arg(idPlano).arg(idConta).toStdString())
            << avisos().toStdString();
        const QString parcelasSql = QStringLiteral("select list(VL_DOCUMENTO || ':' || ID_TP_PAGTO || ':' || ID_CONTA || ':' || ID_PESSOA"
                                                   " || ':' || ID_MOTIVO_FINANC || ':' || datediff(day from DT_EMISSAO to DT_VENCTO),"
                                                   " ' ') from (select * from MOV_FINANCEIRO where ID_NF_COMERCIO = %1"
                                                   " order by DT_VENCTO)")
                                        .arg(aPrazo);
        EXPECT_EQ(segundaEstacao(parcelasSql), QStringLiteral("50.00:-2:%2:%1:%3:30 50.00:-2:%2:%1:%3:60").arg(cliente).arg(idConta).arg(idMotivo))
            << avisos().toStdString();
        tecla(venda->pc, Qt::Key_5, Qt::AltModifier);
        foto(venda, "12-venda-parcelas");
        // The installments grid: number, due date and amount first, in number order.
        const QAbstractItemModel* grade = venda->RxDBGrid2->model();
        ASSERT_GE(grade->columnCount(), 3);
        QStringList titulos;
        for (int c = 0; c < grade->columnCount(); ++c)
            titulos << grade->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos.join(QLatin1Char('|')), QStringLiteral("Parcela|Vencimento|Valor|Doc. Cobrança|Data Baixa|Valor Baixa"));
        ASSERT_EQ(grade->rowCount(), 2);
        EXPECT_LT(grade->index(0, 0).data().toString(), grade->index(1, 0).data().toString());
        EXPECT_EQ(grade->index(0, 2).data().toString(), QStringLiteral("50,00"));
        platform::ui::Script::clearShown();
        tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF || ' ' || n.NR_NOTA_FISCAL from MOV_NF_COMERCIO n join FIX_ST_NF s"
                                                " on s.ID_ST_NF = n.ID_ST_NF where n.ID_NF_COMERCIO = %1")
                                     .arg(aPrazo)),
                  QStringLiteral("IMPRESSO 2"))
            << avisos().toStdString();

        // "Comissão (1)" on the printed sale: the split of its commission.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_1, Qt::AltModifier);
        ASSERT_TRUE(venda->btnDetalheComissao->isEnabled()) << avisos().toStdString();
        QString tituloComissao;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            tituloComissao = d.windowTitle();
            d.show();
            QApplication::processEvents();
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("15-comissao.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-15-comissao.png")));
            d.reject();
            return int(QDialog::Rejected);
        });
        venda->btnDetalheComissao->setFocus();
        tecla(venda->btnDetalheComissao, Qt::Key_Space);
        EXPECT_EQ(tituloComissao, QStringLiteral("Detalhes da Comissão de Venda")) << avisos().toStdString();

        // "Comissão (2)": the commission on receipt per installment, previewed
        // in its window.
        bool detalhePorParcela = false;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            d.showMaximized();
            QApplication::processEvents();
            detalhePorParcela = d.windowTitle() == QStringLiteral("Relatório de Detalhes da Comissão por Recebimento")
                                && d.findChild<platform::ui::ReportPreview*>() != nullptr;
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("15b-comissao-recebimento.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-15b-comissao-recebimento.png")));
            d.reject();
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(venda->BitBtn11->toolTip(), QStringLiteral("Imprimir Detalhes da Comissão"));
        venda->BitBtn11->setFocus();
        tecla(venda->BitBtn11, Qt::Key_Space);
        EXPECT_TRUE(detalhePorParcela) << avisos().toStdString();

        // "Gerar Lançamentos de Comissões" over the sale's day, as the firm
        // runs it daily; with a seller, both installments posted open, and
        // again after the receipt.
        geraLancamentosComissao(vendedorNaVenda_);
        if (vendedorNaVenda_)
            EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) || ' ' || list(distinct ST_RECEBIMENTO) from MOV_COMISSAO"
                                                    " where ID_NF_COMERCIO = %1 and TP_REGISTRO = '2'")
                                         .arg(aPrazo)),
                      QStringLiteral("2 N"));

        // --- the installments on Movimentos Financeiros, the boleto of the first --------
        const int primeira = segundaEstacao(QStringLiteral("select first 1 ID_FINANCEIRO from MOV_FINANCEIRO where ID_NF_COMERCIO = %1"
                                                           " order by DT_VENCTO")
                                                .arg(aPrazo))
                                 .toInt();
        ASSERT_GT(primeira, 0);
        QAction* movimentos = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Movimentos Financeiros"));
        ASSERT_NE(movimentos, nullptr);
        platform::ui::Script::clearShown();
        movimentos->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
        ASSERT_NE(financeiro, nullptr) << avisos().toStdString();
        financeiro->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(primeira));
        QApplication::processEvents();
        ASSERT_EQ(financeiro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), primeira)
            << avisos().toStdString();
        foto(financeiro, "13-movimento-financeiro");
        auto* boleto = financeiro->findChild<QPushButton*>(QStringLiteral("btnBoleto"));
        ASSERT_NE(boleto, nullptr);
        platform::ui::Script::clearShown();
        tecla(boleto, Qt::Key_Space);
        platform::ui::ReportPreview* previa = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                previa = p;
        ASSERT_NE(previa, nullptr) << avisos().toStdString();
        foto(previa, "14-boleto");
        // "Salvar PDF" of the preview, into the work folder.
        const QString pdf = QDir(pasta).filePath(QStringLiteral("boleto.pdf"));
        platform::ui::Script::queueDialog([&pdf](QDialog& d) {
            auto* arquivo = qobject_cast<QFileDialog*>(&d);
            if (!arquivo)
                return int(QDialog::Rejected);
            arquivo->selectFile(pdf);
            return int(QDialog::Accepted);
        });
        auto* salvar = previa->findChild<QToolButton*>(QStringLiteral("btnSalvarPdf"));
        ASSERT_NE(salvar, nullptr);
        salvar->click();
        QApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(pdf)) << avisos().toStdString();
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        const QString textoPdf = testsupport::pdfText(pdf);
        EXPECT_TRUE(textoPdf.contains(QStringLiteral("CONSTRUTORA CLIENTE LTDA"), Qt::CaseInsensitive)) << textoPdf.toStdString();
        EXPECT_TRUE(textoPdf.contains(QStringLiteral("50,00"))) << textoPdf.toStdString();
        delete previa;
    }

    // An operation type's boxes set on its register: F7 and Alt+Right to the
    // type, each box ticked or unticked with the space bar on its page, F3.
    void marcaTipo(int idTipo, std::initializer_list<std::pair<const char*, bool>> caixas,
                   std::initializer_list<std::pair<const char*, int>> listas = {})
    {
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        tecla(tipos->edtNome, Qt::Key_F7);
        for (int i = 0; i < 20 && tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() != idTipo; ++i)
            tecla(tipos->edtNome, Qt::Key_Right, Qt::AltModifier);
        ASSERT_EQ(tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger(), idTipo) << avisos().toStdString();
        platform::ui::Script::clearShown();
        for (const auto& [coluna, marcada] : caixas) {
            auto* caixa = qobject_cast<QCheckBox*>(tipos->campo(QLatin1String(coluna)));
            ASSERT_NE(caixa, nullptr) << coluna;
            mostraPagina(caixa);
            caixa->setFocus();
            if (caixa->isChecked() != marcada)
                QTest::keyClick(caixa, Qt::Key_Space);
            QApplication::processEvents();
            ASSERT_EQ(caixa->isChecked(), marcada) << coluna << " " << avisos().toStdString();
        }
        for (const auto& [coluna, valor] : listas) {
            auto* lista = qobject_cast<QComboBox*>(tipos->campo(QLatin1String(coluna)));
            ASSERT_NE(lista, nullptr) << coluna;
            mostraPagina(lista);
            escolheValor(lista, valor);
        }
        foto(tipos, "75-tipo-marcado");
        mostraPagina(tipos->edtNome);
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
        tecla(tipos->edtNome, Qt::Key_Escape);
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The operation type moves the receivables now: "Informar Parcelas para
    // Recebimento" ticked with its motive, in the type's register.
    void tipoComParcelas()
    {
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        // F7 shows the registered types, the installation's among them, by
        // name; Alt+Right walks to the sale's.
        tecla(tipos->edtNome, Qt::Key_F7);
        for (int i = 0; i < 10 && tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() != natureza; ++i)
            tecla(tipos->edtNome, Qt::Key_Right, Qt::AltModifier);
        ASSERT_EQ(tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger(), natureza) << avisos().toStdString();
        platform::ui::Script::clearShown();
        // Ticking the box puts the type in edit.
        auto* parcelas = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_FINANCEIRO")));
        ASSERT_NE(parcelas, nullptr);
        mostraPagina(parcelas);
        marca(parcelas);
        ASSERT_EQ(tipo->state(), DataSetState::Edit) << avisos().toStdString();
        auto* motivo = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MOTIVO_FINANC")));
        mostraPagina(motivo);
        escolheValor(motivo, idMotivo);
        foto(tipos, "24-tipo-parcelas");
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_FINANCEIRO || ' ' || ID_MOTIVO_FINANC from TAB_NAT_OPERACAO"
                                                " where ID_NAT_OPERACAO = %1")
                                     .arg(natureza)),
                  QStringLiteral("S %1").arg(idMotivo));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The remittance of the account's titles, made on its screen into the
    // account's folder.
    void remessa()
    {
        auto* tela = abreTela<TfrmGerarArquivoCobrancaRegistrada>("TfrmGerarArquivoCobrancaRegistrada");
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        escolheValor(tela->lkConta, idConta);
        digita(tela->dtFim, shared::hoje().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        foto(tela, "25-remessa");
        platform::ui::Script::clearShown();
        responde(platform::ui::No);
        tecla(tela->bttGerarArquivo, Qt::Key_Space);
        const QStringList arquivos = QDir(pastaRemessa).entryList({QStringLiteral("*.REM")}, QDir::Files);
        ASSERT_EQ(arquivos.size(), 1) << avisos().toStdString();
        // The file as the bank reads it (CNAB 400): a header of a remittance
        // of collection for bank 001, every record 400 characters long.
        QFile arquivo(QDir(pastaRemessa).filePath(arquivos.first()));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QList<QByteArray> registros = arquivo.readAll().split('\n');
        ASSERT_GE(registros.size(), 3);
        EXPECT_TRUE(registros.first().startsWith("01REMESSA01")) << registros.first().constData();
        EXPECT_EQ(registros.first().mid(76, 3), QByteArray("001"));
        for (const QByteArray& r : registros)
            if (!r.trimmed().isEmpty())
                EXPECT_EQ(r.size() - (r.endsWith('\r') ? 1 : 0), 400);
        // The title whose boleto was printed went, marked with the remittance's number.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ST_EDI_GERAR_ARQUIVO || NO_EDI_ARQUIVO_COB, ' ') from MOV_FINANCEIRO"
                                                " where ID_CONTA = %1 and NO_EDI_ARQUIVO_COB is not null")
                                     .arg(idConta)),
                  QStringLiteral("N1"))
            << avisos().toStdString();
        tecla(tela->bttGerarArquivo, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The bank's return file of the remitted title, paid yesterday (CNAB
    // 400 of Banco do Brasil, detail record 7, written here from the bank's
    // layout), read on its screen: the title is settled.
    void retorno()
    {
        const QString titulo = segundaEstacao(QStringLiteral("select first 1 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = %1"
                                                             " and NO_EDI_ARQUIVO_COB is not null")
                                                  .arg(idConta));
        ASSERT_FALSE(titulo.isEmpty());
        const QString nosso = segundaEstacao(
            QStringLiteral("select trim(NO_DOC_COBRANCA) from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(titulo));
        const QString venc = QDate::fromString(segundaEstacao(QStringLiteral("select cast(DT_VENCTO as varchar(10)) from MOV_FINANCEIRO"
                                                                             " where ID_FINANCEIRO = %1")
                                                                  .arg(titulo)),
                                               QStringLiteral("yyyy-MM-dd"))
                                 .toString(QStringLiteral("ddMMyy"));
        const QDate pago = shared::hoje().addDays(-1);
        const auto registro = [](std::initializer_list<std::pair<int, QString>> campos) {
            QString l(400, QLatin1Char(' '));
            for (const auto& [pos, valor] : campos)
                l.replace(pos - 1, valor.size(), valor);
            return l;
        };
        const QString arquivo = QDir(pastaRetorno).filePath(QStringLiteral("RETORNO.RET"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const QString linhas[] = {
                registro({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("001")},
                          {95, pago.toString(QStringLiteral("ddMMyy"))}}),
                registro({{1, QStringLiteral("7")}, {39, titulo}, {64, nosso}, {87, QStringLiteral("00")},
                          {107, QStringLiteral("17")}, {109, QStringLiteral("06")}, {111, pago.toString(QStringLiteral("ddMMyy"))},
                          {147, venc}, {153, QStringLiteral("0000000005000")}, {176, QStringLiteral("000000")},
                          {182, QStringLiteral("0000000")}, {254, QStringLiteral("0000000005000")},
                          {267, QStringLiteral("0000000000000")}, {306, QStringLiteral("0000000000000")}}),
                registro({{1, QStringLiteral("9")}}),
            };
            for (const QString& l : linhas)
                f.write(l.toLatin1() + "\r\n");
        }
        auto* tela = abreTela<TfrmProcessarRetornoCobrancaRegistrada>("TfrmProcessarRetornoCobrancaRegistrada");
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        escolheValor(tela->lkContaCobranca, idConta);
        digita(tela->fedtArquivoRetorno, arquivo);
        foto(tela, "26-retorno");
        platform::ui::Script::clearShown();
        responde(platform::ui::No);
        tecla(tela->BitBtn2, Qt::Key_Space);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(DT_BAIXA as varchar(10)) || ' ' || VL_BAIXA from MOV_FINANCEIRO"
                                                " where ID_FINANCEIRO = %1")
                                     .arg(titulo))
                      .toStdString(),
                  (pago.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 50.00")).toStdString())
            << avisos().toStdString();
        tecla(tela->BitBtn2, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The NF-e's and NFS-e's folders and settings typed on the parameters'
    // screen, and the transmitter's exchange folders of the company.
    void parametrosNFe()
    {
        // --- the folder the NF-e transmitter watches, on the parameters' screen ------------------
        const QString raizNFe = QDir(pasta).filePath(QStringLiteral("nfe"));
        auto* parametros = abreTela<TfrmCadastroParametros>("TfrmCadastroParametros");
        ASSERT_NE(parametros, nullptr) << avisos().toStdString();
        auto* pastaNFe = parametros->findChild<QLineEdit*>(QStringLiteral("NM_CAMINHO_RAIZ_NFE"));
        ASSERT_NE(pastaNFe, nullptr);
        mostraPagina(pastaNFe);
        digita(pastaNFe, raizNFe);
        // The NF-e's general settings beside it: portrait DANFE, the test
        // environment, the issuer's version and the normal emission.
        for (const auto& [coluna, valor] : {std::pair{"ID_FORMATO_IMP_DANFE", -272}, std::pair{"ID_AMBIENTE_NFE", -263},
                                            std::pair{"ID_FORMA_EMISSAO_NFE", -255}})
            escolheValor(parametros->findChild<QComboBox*>(QLatin1String(coluna)), valor);
        // The firm's time zone, which every date and time of its NF-e states.
        escolheValor(parametros->findChild<QComboBox*>(QStringLiteral("ID_FUSO_HORARIO")), -284);  // Brasília
        auto* versao = parametros->findChild<QLineEdit*>(QStringLiteral("NO_VERSAO_EMISSOR_NFE"));
        ASSERT_NE(versao, nullptr);
        digita(versao, QStringLiteral("1.0"));
        foto(parametros, "35-parametros-nfe");
        // The NFS-e's folder and settings, on the page beside it.
        auto* pastaNFSe = parametros->findChild<QLineEdit*>(QStringLiteral("NM_CAMINHO_RAIZ_NFSE"));
        ASSERT_NE(pastaNFSe, nullptr);
        mostraPagina(pastaNFSe);
        digita(pastaNFSe, raizNFSe());
        escolheValor(parametros->findChild<QComboBox*>(QStringLiteral("ID_AMBIENTE_NFSE")), -263);
        auto* versaoNFSe = parametros->findChild<QLineEdit*>(QStringLiteral("NO_VERSAO_EMISSOR_NFSE"));
        ASSERT_NE(versaoNFSe, nullptr);
        digita(versaoNFSe, QStringLiteral("1.0"));
        foto(parametros, "35-parametros-nfse");
        platform::ui::Script::clearShown();
        parametros->close();
        testsupport::liberaFechadas();
        ASSERT_EQ(segundaEstacao(QStringLiteral("select NM_CAMINHO_RAIZ_NFE from TAB_PARAMETRO")).startsWith(raizNFe), true)
            << avisos().toStdString();
        // The transmitter's exchange folders of the company, as the transmitter makes them.
        const QString pastaEmpresa = raizNFe + QStringLiteral("/11444777000161");
        ASSERT_TRUE(QDir().mkpath(pastaEmpresa + QStringLiteral("/Envio")));
        ASSERT_TRUE(QDir().mkpath(pastaEmpresa + QStringLiteral("/Retorno")));
    }

    // The registers an NF-e of the firm's own reads, typed into their
    // screens: a group of products for ICMS, a rule of its calculation and
    // the rule's application to the group; a product of that group with its
    // NCM; an operation type printed as the NF-e (model 55) with its
    // numbering; the folder the transmitter watches. Then a sale of the
    // product, calculated and printed: the request lands in "Envio".
    void notaEletronica()
    {
        // --- the ICMS registers ---------------------------------------------------------------
        auto* grupos = abreTela<TfrmTabelaGrupoICMS>("TfrmTabelaGrupoICMS");
        ASSERT_NE(grupos, nullptr) << avisos().toStdString();
        auto* nomeGrupo = grupos->findChild<QLineEdit*>(QStringLiteral("DS_GRUPO_ICMS"));
        ASSERT_NE(nomeGrupo, nullptr);
        tecla(nomeGrupo, Qt::Key_F2);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeGrupo, QStringLiteral("MERCADORIAS"));
        foto(grupos, "30-grupo-icms");
        platform::ui::Script::clearShown();
        tecla(nomeGrupo, Qt::Key_F3);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        const int grupoIcms = grupos->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_GRUPO_ICMS")).asInteger();
        tecla(nomeGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        auto* regras = abreTela<TfrmTabelaRegrasICMS>("TfrmTabelaRegrasICMS");
        ASSERT_NE(regras, nullptr) << avisos().toStdString();
        auto* nomeRegra = regras->findChild<QLineEdit*>(QStringLiteral("DS_REGRA_ICMS"));
        ASSERT_NE(nomeRegra, nullptr);
        tecla(nomeRegra, Qt::Key_F2);
        ASSERT_EQ(regras->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeRegra, QStringLiteral("INTERNA 18"));
        escolheTexto(regras->lkTributacao, QStringLiteral("00 - Tributada integralmente"));
        // A firm of the Simples Nacional states its CSOSN instead.
        if (simplesNacional_)
            escolheTexto(regras->lkCSOSN, QStringLiteral("102 - Tributada pelo Simples Nacional sem permissão de crédito"));
        for (const auto& [coluna, valor] : {std::pair{"PO_ALIQ_ICMS", "18"}, std::pair{"PO_REDUCAO_BC_ICMS", "0"}}) {
            auto* ed = regras->findChild<QLineEdit*>(QLatin1String(coluna));
            ASSERT_NE(ed, nullptr) << coluna;
            mostraPagina(ed);
            digita(ed, QString::fromLatin1(valor));
        }
        foto(regras, "31-regra-icms");
        mostraPagina(nomeRegra);
        platform::ui::Script::clearShown();
        tecla(nomeRegra, Qt::Key_F3);
        ASSERT_EQ(regras->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        const int regraIcms = regras->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_REGRA_ICMS")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_REGRA_ICMS || ' ' || ID_TRIBUT_ICMS || ' ' || PO_ALIQ_ICMS from TAB_REGRA_ICMS"
                                                " where ID_REGRA_ICMS = %1")
                                     .arg(regraIcms)),
                  QStringLiteral("INTERNA 18 0 18.00"));
        tecla(nomeRegra, Qt::Key_Escape);
        testsupport::liberaFechadas();

        auto* aplicacoes = abreTela<TfrmTabelaRegrasGrupoICMS>("TfrmTabelaRegrasGrupoICMS");
        ASSERT_NE(aplicacoes, nullptr) << avisos().toStdString();
        tecla(aplicacoes->lkGrupo, Qt::Key_F2);
        ASSERT_EQ(aplicacoes->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(aplicacoes->lkGrupo, grupoIcms);
        escolheValor(aplicacoes->lkRegra, regraIcms);
        auto* estados = aplicacoes->findChild<QLineEdit*>(QStringLiteral("CD_SG_ESTADO"));
        ASSERT_NE(estados, nullptr);
        digita(estados, QStringLiteral("SP;"));
        foto(aplicacoes, "32-aplicacao-icms");
        platform::ui::Script::clearShown();
        tecla(aplicacoes->lkGrupo, Qt::Key_F3);
        ASSERT_EQ(aplicacoes->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_GRUPO_ICMS || ' ' || ID_REGRA_ICMS || ' ' || CD_SG_ESTADO from TAB_REGRA_GRUPO")),
                  QStringLiteral("%1 %2 SP;").arg(grupoIcms).arg(regraIcms));
        tecla(aplicacoes->lkGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- a product of the group, with its NCM -------------------------------------------
        auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
        ASSERT_NE(produtos, nullptr);
        auto* produto = produtos->dsPadrao->dataSet();
        tecla(produtos->DBEdit1, Qt::Key_F2);
        ASSERT_EQ(produto->state(), DataSetState::Insert) << avisos().toStdString();
        digita(produtos->DBEdit2, QStringLiteral("C3"));
        digita(produtos->edtNome, QStringLiteral("Chave de fenda"));
        if (auto* unidade = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_UNIDADE"))))
            digita(unidade, QStringLiteral("UN"));
        platform::ui::Script::clearShown();
        tecla(produtos->edtNome, Qt::Key_F3);
        ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
        const int chave = produto->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
        // The taxation page, unlocked by its button: the group and the NCM,
        // saved on the way to the prices.
        auto* grupoProduto = qobject_cast<QComboBox*>(produtos->editor(QStringLiteral("ID_GRUPO_ICMS")));
        ASSERT_NE(grupoProduto, nullptr);
        mostraPagina(grupoProduto);
        tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoInformacoesGerais")), Qt::Key_Space);
        escolheValor(grupoProduto, grupoIcms);
        escolheValor(qobject_cast<QComboBox*>(produtos->editor(QStringLiteral("ID_ORIGEM_MERC"))), 0);
        auto* ncm = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_CODIGO_IPI")));
        ASSERT_NE(ncm, nullptr);
        ncm->setFocus();
        QTest::keyClicks(ncm, QStringLiteral("82054000"));
        QTest::keyClick(ncm, Qt::Key_Tab);
        foto(produtos, "33-produto-icms");
        // PIS and COFINS of its sales: exempt (CST 07), on their page unlocked by its button.
        auto* cstPis = produtos->editor(QStringLiteral("CD_CST_PIS_SAI"));
        ASSERT_NE(cstPis, nullptr);
        mostraPagina(cstPis);
        tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoPisCofins")), Qt::Key_Space);
        for (const char* coluna : {"CD_CST_PIS_SAI", "CD_CST_COFINS_SAI"}) {
            auto* cst = qobject_cast<QLineEdit*>(produtos->editor(QLatin1String(coluna)));
            ASSERT_NE(cst, nullptr) << coluna;
            digita(cst, QStringLiteral("07"));
        }
        foto(produtos, "33-produto-pis-cofins");
        auto* preco = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("VL_VENDA")));
        mostraPagina(preco);
        tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")), Qt::Key_Space);
        digita(preco, QStringLiteral("20"));
        mostraPagina(produtos->edtNome);
        ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_GRUPO_ICMS || ' ' || DS_CODIGO_IPI || ' ' || VL_VENDA from CAD_PRODUTO"
                                                " where ID_PRODUTO = %1")
                                     .arg(chave))
                      .toStdString(),
                  QStringLiteral("%1 82054000 20.0000").arg(grupoIcms).toStdString());
        tecla(produtos->edtNome, Qt::Key_Escape);
        testsupport::liberaFechadas();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();

        // --- the operation type printed as the NF-e, and its numbering -----------------------
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        tecla(tipos->edtNome, Qt::Key_F2);
        ASSERT_EQ(tipo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(tipos->edtNome, QStringLiteral("VENDA NF-E"));
        digita(tipos->edtCodigo, QStringLiteral("55"));
        escolheValor(tipos->cmbMovEstoque, 2);
        marca(qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_COMERCIAL"))));
        mostraPagina(tipos->chkNotaEmpresa);
        marca(tipos->chkNotaEmpresa);
        marca(tipos->chkImprimeNota);
        escolheTexto(qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC"))),
                     QStringLiteral("NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)"));
        digita(tipos->edtSerie, QStringLiteral("1"));
        auto* modeloFiscal = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC_FISCAL")));
        ASSERT_NE(modeloFiscal, nullptr);
        mostraPagina(modeloFiscal);
        escolheValor(modeloFiscal, 55);
        auto* finalidade = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_FINALIDADE_NFE")));
        ASSERT_NE(finalidade, nullptr);
        mostraPagina(finalidade);
        escolheValor(finalidade, -264);
        auto* presenca = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_INDIC_PRES_COMPRADOR")));
        ASSERT_NE(presenca, nullptr);
        mostraPagina(presenca);
        escolheValor(presenca, -287);
        auto* cfop = qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("CD_CFOP")));
        ASSERT_NE(cfop, nullptr);
        mostraPagina(cfop);
        digita(cfop, QStringLiteral("5102"));
        digita(qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("NM_CFOP"))), QStringLiteral("Venda de mercadoria"));
        foto(tipos, "34-tipo-nfe");
        // The type levies ICMS.
        auto* icms = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_TRIB_ICMS")));
        ASSERT_NE(icms, nullptr);
        mostraPagina(icms);
        marca(icms);
        foto(tipos, "34-tipo-nfe-icms");
        auto* tipoPreco = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_PRECO")));
        mostraPagina(tipoPreco);
        escolheValor(tipoPreco, 6);
        // The freight its documents suggest: no transport ("9", as the NF-e
        // states it); or none, and the sale's clerk chooses it on the document.
        if (!freteNoDocumento_) {
            auto* frete = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_FRETE")));
            ASSERT_NE(frete, nullptr);
            mostraPagina(frete);
            escolheTexto(frete, QStringLiteral("9 - SEM OCORRÊNCIA DE TRANSPORTE"));
            foto(tipos, "34-tipo-nfe-frete");
        }
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
        const int tipoNFe = tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select trim(m.CD_MODELO_DOC) || ' ' || n.ID_MODELO_DOC_FISCAL || ' ' || n.CD_CFOP || ' ' || n.NM_CFOP"
                                                " from TAB_NAT_OPERACAO n join FIX_MODELO_DOC m on m.ID_MODELO_DOC = n.ID_MODELO_DOC"
                                                " where n.ID_NAT_OPERACAO = %1")
                                     .arg(tipoNFe)),
                  QStringLiteral("NFE55 55 5102 Venda de mercadoria"));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();

        auto* numeracao = abreTela<TfrmNumDocumento>("TfrmNumDocumento");
        ASSERT_NE(numeracao, nullptr);
        auto* numero = numeracao->dsPadrao->dataSet();
        tecla(numeracao->lkEmpresa, Qt::Key_F2);
        ASSERT_EQ(numero->state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(numeracao->lkEmpresa, empresa);
        escolheTexto(numeracao->lkModeloDoc, QStringLiteral("NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)"));
        digita(numeracao->edtSerie, QStringLiteral("1"));
        digita(numeracao->edtProximoNumero, QStringLiteral("1"));
        platform::ui::Script::clearShown();
        tecla(numeracao->edtProximoNumero, Qt::Key_F3);
        ASSERT_EQ(numero->state(), DataSetState::Browse) << avisos().toStdString();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();

        parametrosNFe();
        if (HasFatalFailure())
            return;
        const QString raizNFe = QDir(pasta).filePath(QStringLiteral("nfe"));
        const QString pastaEmpresa = raizNFe + QStringLiteral("/11444777000161");

        // --- the NF-e sale ----------------------------------------------------------------------
        // Today in the time zone the firm now states.
        hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
        aEscolher = {chave};
        venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
        ASSERT_NE(venda, nullptr);
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, tipoNFe);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        escolheValor(venda->cmbEmpresa, empresa);
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        int nota = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
        digita(venda->DBEdit16, QStringLiteral("2"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
        // Paid in cash, a form the NF-e states.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
        escolheValor(venda->cmbFormaPagto, -4);
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        foto(venda, "36-nfe-calculada");
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_PRODUTOS || ' ' || VL_ICMS from MOV_NF_COMERCIO"
                                                " where ID_NF_COMERCIO = %1")
                                     .arg(nota))
                      .toStdString(),
                  simplesNacional_ ? "2 40.00 0.00" : "2 40.00 7.20")
            << avisos().toStdString();
        if (freteNoDocumento_) {
            // No freight type: the request is refused before it is written,
            // and the number Imprimir took goes back to the counter.
            platform::ui::Script::clearShown();
            responde(platform::ui::Yes);  // issued in the test environment
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
            EXPECT_TRUE(avisos().contains(QStringLiteral("Informe o Tipo de Frete do documento na aba \"1.Dados Gerais\"")))
                << avisos().toStdString();
            EXPECT_EQ(segundaEstacao(QStringLiteral("select coalesce(NR_NOTA_FISCAL, 0) || ' ' || (select NO_PROXIMO_NUM from"
                                                    " TAB_NUM_DOCUMENTO t join FIX_MODELO_DOC m on m.ID_MODELO_DOC = t.ID_MODELO_DOC"
                                                    " where trim(m.CD_MODELO_DOC) = 'NFE55') from MOV_NF_COMERCIO"
                                                    " where ID_NF_COMERCIO = %1")
                                         .arg(nota)),
                      QStringLiteral("0 1"))
                << avisos().toStdString();
            EXPECT_TRUE(QDir(pastaEmpresa + QStringLiteral("/Envio")).entryList({QStringLiteral("*-nfe.xml")}, QDir::Files).isEmpty());
            const QString estoque = QStringLiteral("select cast(QT_ESTOQUE_ATUAL as integer) from VW_PRODUTO_ESTOQUE"
                                                   " where ID_PRODUTO = %1")
                                        .arg(chave);
            EXPECT_EQ(segundaEstacao(estoque), QStringLiteral("-2"));
            if (copiaNoLugar_) {
                // The refused sale copied with the dialog as it opens: the
                // copy replaces it, and the original moves no stock any more.
                const int original = nota;
                nota = copiaDocumento();
                ASSERT_NE(nota, original) << avisos().toStdString();
                EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                             .arg(original)),
                          QStringLiteral("6"));
            } else {
                // The calculated sale opened again ("Abrir" on "9.Controle").
                tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_9, Qt::AltModifier);
                ASSERT_EQ(venda->pc->currentIndex(), 8);
                ASSERT_TRUE(venda->btnAbrir->isEnabled());
                platform::ui::Script::clearShown();
                tecla(venda->btnAbrir, Qt::Key_Space);
            }
            EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(nota)),
                      QStringLiteral("1"))
                << avisos().toStdString();
            // The main window active again once the refusal's box has gone,
            // as the desktop leaves it.
            if (!QApplication::activeWindow()) {
                mw->activateWindow();
                QApplication::processEvents();
            }
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_1, Qt::AltModifier);
            ASSERT_EQ(venda->pc->currentIndex(), 0);
            ASSERT_NE(venda->lkTipoFrete, nullptr);
            ASSERT_TRUE(venda->lkTipoFrete->isVisible());
            escolheTexto(venda->lkTipoFrete, QStringLiteral("9 - SEM OCORRÊNCIA DE TRANSPORTE"));
            foto(venda, "36-nfe-frete-no-documento");
            platform::ui::Script::clearShown();
            tecla(venda->lkTipoFrete, Qt::Key_F3);
            ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString() << " salvar " << mw->bttSalvar->isVisible()
                << mw->bttSalvar->isEnabled() << " focus "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
            EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_TP_FRETE from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(nota)),
                      QStringLiteral("4"));
        }
        // Imprimir numbers the NF-e, writes its request into the
        // transmitter's "Envio" and follows it on the NF-e's details window.
        QString tituloDetalhes, protocoloMostrado;
        QStringList pedidos;
        auto grava = [&](QDialog& d, const char* nome) {
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QLatin1String(nome) + QStringLiteral(".png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-") + QLatin1String(nome) + QStringLiteral(".png")));
        };
        platform::ui::Script::queueDialog([&](QDialog& d) {
            tituloDetalhes = d.windowTitle();
            d.show();
            QApplication::processEvents();
            grava(d, "37-detalhes-nfe");
            if (!autorizaNFe_) {
                d.reject();
                return int(QDialog::Rejected);
            }
            // The transmitter answers while the window follows the request:
            // the answer monitor writes it into the NF-e's row, the window
            // shows the protocol and closes by itself.
            pedidos = QDir(pastaEmpresa + QStringLiteral("/Envio")).entryList({QStringLiteral("*-nfe.xml")}, QDir::Files);
            auto* protocolo = d.findChild<QLineEdit*>(QStringLiteral("edtProtocolo"));
            QObject::connect(&d, &QDialog::finished, &d, [&, protocolo] {
                protocoloMostrado = protocolo ? protocolo->text() : QString();
                grava(d, "37-detalhes-nfe-autorizada");
            });
            testsupport::TestTransmitter transmissor(raizNFe + QStringLiteral("/"), QDir(pasta).filePath(QStringLiteral("dados")));
            transmissor.processa();
            protocoloNFe_ = transmissor.ultimoProtocolo();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 20000)) << "the details did not close by themselves";
            return d.result();
        });
        platform::ui::Script::clearShown();
        responde(platform::ui::Yes);  // issued in the test environment, as the parameters say
        if (!autorizaNFe_)
            responde(platform::ui::No);  // leaving the details before the authority answered: do not wait
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
        foto(venda, autorizaNFe_ ? "38-nfe-autorizada" : "38-nfe-solicitada");
        EXPECT_FALSE(tituloDetalhes.isEmpty()) << avisos().toStdString();
        if (!autorizaNFe_)
            pedidos = QDir(pastaEmpresa + QStringLiteral("/Envio")).entryList({QStringLiteral("*-nfe.xml")}, QDir::Files);
        ASSERT_EQ(pedidos.size(), 1) << pedidos.join(QLatin1Char(' ')).toStdString() << "\n" << avisos().toStdString();
        const QString chaveNFe = segundaEstacao(QStringLiteral("select CD_CHAVE_ACESSO_NFE from MOV_NFE where ID_NF_COMERCIO = %1").arg(nota));
        EXPECT_EQ(pedidos.first(), chaveNFe + QStringLiteral("-nfe.xml"));
        if (autorizaNFe_) {
            // Authorised: the sale is IMPRESSO, its protocol was on the
            // details window and the DANFE went to its printer once.
            ASSERT_EQ(protocoloNFe_.size(), 15) << avisos().toStdString();
            EXPECT_EQ(protocoloMostrado, protocoloNFe_) << avisos().toStdString();
            EXPECT_EQ(segundaEstacao(QStringLiteral("select mc.ID_ST_NF || ' ' || mn.CD_ST_NFE || ' ' || mn.NO_PROTOCOLO_NFE from MOV_NF_COMERCIO mc"
                                                    " join MOV_NFE mn on mn.ID_NF_COMERCIO = mc.ID_NF_COMERCIO where mc.ID_NF_COMERCIO = %1")
                                         .arg(nota)),
                      QStringLiteral("3 100 ") + protocoloNFe_)
                << avisos().toStdString();
            EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_ST_NF")).asInteger(), 3) << avisos().toStdString();
            EXPECT_EQ(impressoraNFe_->chamadas.size(), 1) << avisos().toStdString();
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
            return;
        }
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NR_NOTA_FISCAL || ' ' || trim(DS_SERIE_NF) from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                     .arg(nota)),
                  QStringLiteral("1 1"));
        // One sale of two, copied or not.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(QT_ESTOQUE_ATUAL as integer) from VW_PRODUTO_ESTOQUE where ID_PRODUTO = %1")
                                     .arg(chave)),
                  QStringLiteral("-2"));
        // A sale inside SP owes no interstate share: no line and not the
        // header keeps one.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select (select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1"
                                                " and (VL_ICMS_UF_DEST <> 0 or PO_ICMS_INTER <> 0)) + (select count(*) from"
                                                " MOV_NF_COMERCIO where ID_NF_COMERCIO = %1 and VL_ICMS_UF_DEST <> 0)"
                                                " from RDB$DATABASE")
                                     .arg(nota)),
                  QStringLiteral("0"));
        // The request as the authority's schema reads it (the transmitter signs it).
        const QString esquemas = testsupport::esquemasSemAssinatura(QStringLiteral("nfe-v4_0"), QDir(pasta).filePath(QStringLiteral("xsd")));
        const auto erro = testsupport::validaEsquema(QDir(pastaEmpresa + QStringLiteral("/Envio")).filePath(pedidos.first()),
                                                     esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/nfe_v4.00.xsd"));
        if (erro)
            EXPECT_EQ(erro->toStdString(), "");
        {
            // Its IBS/CBS values as the reform's rules compute them, read
            // back by the rules' own reader.
            QFile pedido(QDir(pastaEmpresa + QStringLiteral("/Envio")).filePath(pedidos.first()));
            ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
            EXPECT_EQ(conferencia::confereNFeRTC(pedido.readAll()).join(QLatin1Char('\n')).toStdString(), "");
        }
        if (clienteContribuinte_) {
            // Firm and client in SP: an operation inside the state, CFOP 5102.
            QFile pedido(QDir(pastaEmpresa + QStringLiteral("/Envio")).filePath(pedidos.first()));
            ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
            const QString xml = QString::fromUtf8(pedido.readAll());
            for (const char* esperado : {"<idDest>1</idDest>", "<CFOP>5102</CFOP>", "<indIEDest>1</indIEDest>",
                                         "<IE>112223330003</IE>", "<modFrete>9</modFrete>"})
                EXPECT_TRUE(xml.contains(QLatin1String(esperado))) << esperado;
        }
        // The NF-e waits for the transmitter's answer: leaving the sale says
        // it is still pending, and the clerk says he knows.
        saiDoPendente();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        EXPECT_EQ(mw->findChild<TfrmNFComercio*>(), nullptr) << avisos().toStdString();
    }

    // The registers of the sale in installments written as they stand once
    // typed (the first day types them into their screens).
    void registrosDoPrazoGravados()
    {
        testsupport::execute({
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (900, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA, DS_HISTORICO) values (900, 'VENDAS', 900, 2, 'N', 'VENDA')"),
            QStringLiteral("update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'S', ID_MOTIVO_FINANC = 900 where ID_NAT_OPERACAO = %1").arg(natureza),
            QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2)"
                           " values (900, '30/60', 2, 30, 60)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (900, '900', 'BANCO DO BRASIL', 'BANCO')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA, DV_AGENCIA,"
                           " CD_CONTA, DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, NO_PROXIMO_NUM, CD_EDI_IDENTIFICACAO,"
                           " DS_LOCAL_PAGTO, ST_IMPRIME_BOLETO) values (900, 'BB COBRANCA', %1, 900, '001', '9', '1234', '5', '67890',"
                           " '1', 1, '1234567', '17', 1, 'N', 'PAGAVEL EM QUALQUER BANCO', 'E')")
                .arg(empresa),
        });
        shared::mainConnection().IBTransaction.commitRetaining();

        idMotivo = 900;
        idPlano = 900;
        idConta = 900;
    }

    // The NF-e type suggests no freight: the clerk sets it on the sale.
    bool freteNoDocumento_ = false;
    // ... on a copy of the refused sale, made in its place.
    bool copiaNoLugar_ = false;
    // The client is a contributor of the ICMS in the firm's own state.
    bool clienteContribuinte_ = false;
    // Our company is of the Simples Nacional (its ICMS by CSOSN), not of the normal regime.
    bool simplesNacional_ = false;
    // The service's NBS code gets its approximate taxes typed on the IBPT
    // register before the service is sold.
    bool ibptDigitado_ = false;
    // Our company is in Belo Horizonte (MG), with its state registration there.
    bool empresaMineira_ = false;
    // The client buys to resell, not to consume: the IPI stays out of its ICMS base.
    bool clienteRevendedor_ = false;
    // The national system answers the DPS while its details window waits.
    bool autorizaNFSe_ = false;
    // The sale in installments has the client's seller, on a type that pays
    // commission on receipt; its postings are generated after the receipt.
    bool vendedorNaVenda_ = false;
    int vendedor = 0;
    int vendaParcelada = 0;

    // "Copiar Documento" on "9.Controle" for the sale shown, with the
    // dialog's options as it opens ("Gerar a Cópia", Alt+D), or with "Copiar
    // as parcelas…" ticked by the keyboard: the copy's id, the one the form
    // shows then.
    int copiaDocumento(bool copiarParcelas = false)
    {
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_9, Qt::AltModifier);
        EXPECT_EQ(venda->pc->currentIndex(), 8);
        bool aberto = false;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            auto* dialogo = qobject_cast<TfrmDuplicaDocumento*>(&d);
            if (!dialogo)
                return int(QDialog::Rejected);
            aberto = true;
            dialogo->resize(dialogo->sizeHint());
            dialogo->show();
            QApplication::processEvents();
            const QImage imagem = dialogo->grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("50-copiar-documento.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-50-copiar-documento.png")));
            EXPECT_TRUE(dialogo->ckbCancelarPendencia->isChecked());
            EXPECT_FALSE(dialogo->ckCopiarParcelas->isChecked());
            if (copiarParcelas) {
                dialogo->ckCopiarParcelas->setFocus(Qt::TabFocusReason);
                QTest::keyClick(dialogo->ckCopiarParcelas, Qt::Key_Space);
                EXPECT_TRUE(dialogo->ckCopiarParcelas->isChecked());
            }
            QTest::keyClick(dialogo, Qt::Key_D, Qt::AltModifier);
            return dialogo->result();
        });
        platform::ui::Script::clearShown();
        tecla(venda->btnCopiarDocumento, Qt::Key_Space);
        EXPECT_TRUE(aberto) << avisos().toStdString();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    }

    QString raizNFSe() const { return QDir(pasta).filePath(QStringLiteral("nfse")); }

    // "DOCUMENTO PENDENTE", answered as the clerk does: both marks ticked,
    // then "Estou ciente e resolverei em breve".
    void saiDoPendente()
    {
        platform::ui::Script::queueDialog([](QDialog& d) {
            d.show();
            QApplication::processEvents();
            for (const char* marca : {"ckbConcordo", "ckbComprometo"})
                if (auto* c = d.findChild<QCheckBox*>(QLatin1String(marca)); c && !c->isChecked())
                    tecla(c, Qt::Key_Space);
            if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk")))
                tecla(ok, Qt::Key_Space);
            return d.result();
        });
    }

    // A service sold to the customer and its NFS-e request: a group of
    // services and the service with its national code and ISSQN taxation,
    // an operation type of the NFS-e (model 99), the sale of the service,
    // calculated and printed: the DPS lands in the NFS-e folder's "Envio".
    void notaServico()
    {
        // --- the service and its group --------------------------------------------------------
        auto* grupos = abreTela<TfrmGrupoServico>("TfrmGrupoServico");
        ASSERT_NE(grupos, nullptr) << avisos().toStdString();
        auto* nomeGrupo = grupos->findChild<QLineEdit*>(QStringLiteral("NM_GRUPO_SERVICO"));
        ASSERT_NE(nomeGrupo, nullptr);
        tecla(nomeGrupo, Qt::Key_F2);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeGrupo, QStringLiteral("MANUTENÇÃO"));
        platform::ui::Script::clearShown();
        tecla(nomeGrupo, Qt::Key_F3);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        const int grupoServico = grupos->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_GRUPO_SERVICO")).asInteger();
        tecla(nomeGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        auto* servicos = abreTela<TfrmCadastroServicos>("TfrmCadastroServicos");
        ASSERT_NE(servicos, nullptr) << avisos().toStdString();
        auto* servico = servicos->dsPadrao->dataSet();
        tecla(servicos->DBEdit1, Qt::Key_F2);
        ASSERT_EQ(servico->state(), DataSetState::Insert) << avisos().toStdString();
        digita(servicos->DBEdit1, QStringLiteral("Manutenção de ferramentas"));
        for (const auto& [coluna, valor] : {std::pair{"CD_SERVICO", "M1"}, std::pair{"DS_SERVICO_NF", "Manutenção de ferramentas"},
                                            std::pair{"DS_UNIDADE", "UN"}, std::pair{"VL_SERVICO", "150"},
                                            std::pair{"CD_SERVICO_NFE", "140101"}, std::pair{"CD_NBS", "1.2001.10.00"}}) {
            auto* ed = servicos->findChild<QLineEdit*>(QLatin1String(coluna));
            ASSERT_NE(ed, nullptr) << coluna;
            digita(ed, QString::fromUtf8(valor));
        }
        escolheValor(servicos->lkGrupo, grupoServico);
        escolheTexto(servicos->lkTributacao, QStringLiteral("Operação tributável"));
        foto(servicos, "40-servico");
        platform::ui::Script::clearShown();
        tecla(servicos->DBEdit1, Qt::Key_F3);
        ASSERT_EQ(servico->state(), DataSetState::Browse) << avisos().toStdString();
        const int idServico = servico->fieldByName(QStringLiteral("ID_SERVICO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NM_SERVICO || '|' || DS_SERVICO_NF || '|' || CD_SERVICO_NFE from TAB_SERVICO"
                                                " where ID_SERVICO = %1")
                                     .arg(idServico)),
                  QStringLiteral("Manutenção de ferramentas|Manutenção de ferramentas|140101"));
        tecla(servicos->DBEdit1, Qt::Key_Escape);
        testsupport::liberaFechadas();
        if (ibptDigitado_) {
            ibptDoServico();
            if (HasFatalFailure())
                return;
        }

        // --- the operation type of the NFS-e, numbered by the national system -------------------
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        tecla(tipos->edtNome, Qt::Key_F2);
        ASSERT_EQ(tipo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(tipos->edtNome, QStringLiteral("SERVIÇO NFS-E"));
        digita(tipos->edtCodigo, QStringLiteral("99"));
        escolheValor(tipos->cmbMovEstoque, 2);
        marca(qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_COMERCIAL"))));
        mostraPagina(tipos->chkNotaEmpresa);
        marca(tipos->chkNotaEmpresa);
        marca(tipos->chkImprimeNota);
        escolheTexto(qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC"))),
                     QStringLiteral("NFS-E - NOTA FISCAL DE SERVIÇO ELETRÔNICA"));
        digita(tipos->edtSerie, QStringLiteral("1"));
        auto* modeloFiscal = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC_FISCAL")));
        ASSERT_NE(modeloFiscal, nullptr);
        mostraPagina(modeloFiscal);
        escolheValor(modeloFiscal, 99);
        // The CFOP of its services: a service taxed by the ISSQN.
        auto* cfopServico = qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("CD_CFOP3")));
        ASSERT_NE(cfopServico, nullptr);
        mostraPagina(cfopServico);
        digita(cfopServico, QStringLiteral("5933"));
        auto* iss = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_TRIB_ISS")));
        ASSERT_NE(iss, nullptr);
        mostraPagina(iss);
        marca(iss);
        foto(tipos, "41-tipo-nfse");
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
        const int tipoNFSe = tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        // The transmitter's exchange folders of the company.
        const QString envio = raizNFSe() + QStringLiteral("/11444777000161/Envio");
        ASSERT_TRUE(QDir().mkpath(envio));
        ASSERT_TRUE(QDir().mkpath(raizNFSe() + QStringLiteral("/11444777000161/Retorno")));

        // --- the ISS rate of the customer's city, found with F8 on the cities' register -----------
        auto* cidades = abreTela<TfrmCadastroCidades>("TfrmCadastroCidades");
        ASSERT_NE(cidades, nullptr) << avisos().toStdString();
        auto* nomeCidade = cidades->findChild<QLineEdit*>(QStringLiteral("NM_CIDADE"));
        ASSERT_NE(nomeCidade, nullptr);
        bool pesquisou = false;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            d.show();
            QApplication::processEvents();
            auto* campo = d.findChild<QComboBox*>(QStringLiteral("cb1"));
            if (!campo)
                return int(QDialog::Rejected);
            escolheTexto(campo, QStringLiteral("Nome da Cidade"));
            auto* conteudo = d.findChild<QLineEdit*>(QStringLiteral("me1"));
            if (!conteudo)
                return int(QDialog::Rejected);
            digita(conteudo, QStringLiteral("SAO PAULO"));
            tecla(d.findChild<QPushButton*>(QStringLiteral("bttPesquisar")), Qt::Key_Space);
            pesquisou = true;
            return d.result();
        });
        tecla(nomeCidade, Qt::Key_F8);
        ASSERT_TRUE(pesquisou) << avisos().toStdString();
        // The main window active again once the dialog has gone, as the desktop leaves it.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* cidade = cidades->dsPadrao->dataSet();
        ASSERT_EQ(cidade->fieldByName(QStringLiteral("ID_CIDADE")).asInteger(), 20) << avisos().toStdString();
        auto* retencao = cidades->findChild<QLineEdit*>(QStringLiteral("PO_RETENCAO_ISS"));
        ASSERT_NE(retencao, nullptr);
        digita(retencao, QStringLiteral("5"));
        foto(cidades, "47-cidade-iss");
        platform::ui::Script::clearShown();
        tecla(retencao, Qt::Key_F3);
        ASSERT_EQ(cidade->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select PO_RETENCAO_ISS from TAB_CIDADE where ID_CIDADE = 20")), QStringLiteral("5"));
        tecla(retencao, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the service sale --------------------------------------------------------------------
        venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
        ASSERT_NE(venda, nullptr);
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, tipoNFSe);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        escolheValor(venda->cmbEmpresa, empresa);
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        const int nota = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        // The service on the page of services (Alt+3): F2, the service, F3.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_3, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 2) << avisos().toStdString();
        auto& linhas = dmProdutos->IBQ_Comercio_Servico;
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->lkCodigoServico, idServico);
        digita(venda->DBEdit51, QStringLiteral("1"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
        foto(venda, "42-servico-lancado");
        // Paid in cash.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
        escolheValor(venda->cmbFormaPagto, -4);
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        foto(venda, "43-nfse-calculada");
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_SERVICO || ' ' || VL_TOTAL_NF from MOV_NF_COMERCIO"
                                                " where ID_NF_COMERCIO = %1")
                                     .arg(nota))
                      .toStdString(),
                  "2 150.00 150.00")
            << avisos().toStdString();
        // Imprimir writes the DPS into the NFS-e folder's "Envio" and
        // follows it on the NFS-e's details window.
        QString tituloDetalhes;
        QStringList pedidos;
        QString xml;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            tituloDetalhes = d.windowTitle();
            d.show();
            QApplication::processEvents();
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("44-detalhes-nfse.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-44-detalhes-nfse.png")));
            // The request as written, before the national system takes it.
            pedidos = QDir(envio).entryList({QStringLiteral("*-env-loterps.xml")}, QDir::Files);
            if (!pedidos.isEmpty()) {
                QFile dps(QDir(envio).filePath(pedidos.first()));
                if (dps.open(QIODevice::ReadOnly))
                    xml = QString::fromUtf8(dps.readAll());
                const auto erro = testsupport::validaEsquema(QDir(envio).filePath(pedidos.first()),
                                                             testsupport::caminhoFonte("/../shared/xsd/nfse-v1_01/DPS_v1.01.xsd"));
                if (erro)
                    EXPECT_EQ(erro->toStdString(), "");
            }
            if (!autorizaNFSe_) {
                d.reject();
                return int(QDialog::Rejected);
            }
            // The national system authorises it under the number the print
            // gave; the window follows the answer and closes by itself.
            QPointer<QDialog> guarda(&d);
            testsupport::TestTransmitter transmissor(raizNFSe() + QStringLiteral("/"), QDir(pasta).filePath(QStringLiteral("dados")));
            transmissor.setNumeroNFSe(segundaEstacao(QStringLiteral("select NR_NOTA_FISCAL from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                                         .arg(nota))
                                          .toInt());
            QElapsedTimer relogio;
            relogio.start();
            while (guarda && guarda->isVisible() && relogio.elapsed() < testsupport::timeAllowance(20000)) {
                transmissor.processa();
                QTest::qWait(300);
            }
            EXPECT_TRUE(!guarda || !guarda->isVisible()) << "the NFS-e's details did not close by themselves";
            if (guarda && guarda->isVisible())
                guarda->reject();
            return guarda ? guarda->result() : int(QDialog::Accepted);
        });
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
        foto(venda, "45-nfse-solicitada");
        EXPECT_FALSE(tituloDetalhes.isEmpty()) << avisos().toStdString();
        // The window's title names the series and number the print gave it.
        const QStringList serieNumero =
            segundaEstacao(QStringLiteral("select trim(DS_SERIE_NF) || '|' || trim(NR_NOTA_FISCAL) from MOV_NF_COMERCIO"
                                          " where ID_NF_COMERCIO = %1")
                               .arg(nota))
                .split(QLatin1Char('|'));
        ASSERT_EQ(serieNumero.size(), 2);
        EXPECT_FALSE(serieNumero[1].isEmpty());
        EXPECT_TRUE(venda->windowTitle().contains(QStringLiteral("Série: %1 - Nº Doc: %2").arg(serieNumero[0], serieNumero[1])))
            << venda->windowTitle().toStdString();
        ASSERT_EQ(pedidos.size(), 1) << pedidos.join(QLatin1Char(' ')).toStdString() << "\n" << avisos().toStdString();
        EXPECT_EQ(pedidos.first(),
                  segundaEstacao(QStringLiteral("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = %1").arg(nota))
                      + QStringLiteral("-env-loterps.xml"));
        // The DPS as the national system's schema reads it (checked above).
        ASSERT_FALSE(xml.isEmpty());
        if (autorizaNFSe_)
            EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(nota)),
                      QStringLiteral("3"))
                << avisos().toStdString();
        for (const char* esperado : {"<xDescServ>Manutenção de ferramentas</xDescServ>", "<cTribNac>140101</cTribNac>",
                                     "<tribISSQN>1</tribISSQN>", "<opSimpNac>1</opSimpNac>"})
            EXPECT_TRUE(xml.contains(QString::fromUtf8(esperado))) << esperado;
        // The approximate taxes typed for its NBS code.
        if (ibptDigitado_)
            for (const char* esperado : {"<cNBS>120011000</cNBS>", "<pTotTribFed>13.45</pTotTribFed>",
                                         "<pTotTribMun>2.90</pTotTribMun>"})
                EXPECT_TRUE(xml.contains(QString::fromUtf8(esperado))) << esperado << "\n" << xml.toStdString();
        // An authorised NFS-e is no longer pending: the sale closes without asking.
        if (!autorizaNFSe_)
            saiDoPendente();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        EXPECT_EQ(mw->findChild<TfrmNFComercio*>(), nullptr) << avisos().toStdString();
    }

    // A new firm has no IBPT account: "Atualizar Tabela de Impostos do
    // IBPT" lists the codes its products and services use and opens them on
    // "Impostos do IBPT", where the service's rates are typed and saved.
    void ibptDoServico()
    {
        auto* atualiza = abreTela<TfrmAtualizarTabelaImpostosIBPT>("TfrmAtualizarTabelaImpostosIBPT");
        ASSERT_NE(atualiza, nullptr) << avisos().toStdString();
        platform::ui::Script::clearShown();
        tecla(atualiza->btnConfirmar, Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(avisos().contains(QStringLiteral("O webservice do IBPT não está configurado"))) << avisos().toStdString();
        auto* registro = qobject_cast<TfrmTabelaCodigosNCMNBS*>(mw->ActiveMDIChild());
        ASSERT_NE(registro, nullptr) << avisos().toStdString();
        auto* codigo = registro->findChild<QLineEdit*>(QStringLiteral("CD_NCM_NBS"));
        ASSERT_NE(codigo, nullptr);
        registro->dsPadrao->dataSet()->locate(QStringLiteral("CD_NCM_NBS"), QStringLiteral("1.2001.10.00"));
        QApplication::processEvents();
        ASSERT_EQ(codigo->text(), QStringLiteral("1.2001.10.00")) << avisos().toStdString();
        auto* nacional = registro->findChild<QLineEdit*>(QStringLiteral("PO_ALIQ_NAC"));
        auto* municipal = registro->findChild<QLineEdit*>(QStringLiteral("PO_ALIQ_MUN"));
        ASSERT_NE(nacional, nullptr);
        ASSERT_NE(municipal, nullptr);
        digita(nacional, QStringLiteral("13,45"));
        digita(municipal, QStringLiteral("2,90"));
        foto(registro, "39-ibpt-nbs");
        platform::ui::Script::clearShown();
        tecla(nacional, Qt::Key_F3);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(PO_ALIQ_NAC * 100 as integer) || '|' || cast(PO_ALIQ_MUN * 100 as integer)"
                                                " || '|' || SG_ESTADO from TAB_NCM_NBS where CD_NCM_NBS = '1.2001.10.00'")),
                  QStringLiteral("1345|290|SP"))
            << avisos().toStdString();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The bank's statement of the month for the collecting account, as OFX:
    // the receipt the return settled yesterday and the collection fee.
    // "Conciliação Bancária com OFX": the automatic pass names both lines
    // and why they stay; the receipt's movement made from its title
    // ("Criar um Movimento de Conta Corrente" on "5. Baixa") meets its line
    // on the next pass; the fee, with no movement anywhere, is entered by
    // hand from its line. The money is in the account once.
    void extratoConciliado()
    {
        const QString titulo = segundaEstacao(QStringLiteral("select first 1 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = %1"
                                                             " and NO_EDI_ARQUIVO_COB is not null and DT_BAIXA is not null")
                                                  .arg(idConta));
        ASSERT_FALSE(titulo.isEmpty());
        const QDate pago = shared::hoje().addDays(-1);
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("extrato.ofx"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const QByteArray dia = pago.toString(QStringLiteral("yyyyMMdd")).toLatin1();
            f.write("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX>\r\n<BANKACCTFROM>\r\n<BANKID>001\r\n"
                    "<ACCTID>678901\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n"
                    "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>" + dia + "\r\n<TRNAMT>50.00\r\n<FITID>2026120001\r\n"
                    "<MEMO>LIQUIDACAO DE COBRANCA\r\n</STMTTRN>\r\n"
                    "<STMTTRN>\r\n<TRNTYPE>FEE\r\n<DTPOSTED>" + dia + "\r\n<TRNAMT>-2.50\r\n<FITID>2026120002\r\n"
                    "<MEMO>TARIFA COBRANCA\r\n</STMTTRN>\r\n</BANKTRANLIST>\r\n</OFX>\r\n");
        }
        QAction* entrada = mw->acaoMenu(QStringLiteral("Contas Correntes"), QStringLiteral("Conciliação Bancaria via OFX"));
        ASSERT_NE(entrada, nullptr);
        entrada->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* conciliacao = qobject_cast<TfrmConciliacaobancaria*>(mw->ActiveMDIChild());
        ASSERT_NE(conciliacao, nullptr) << avisos().toStdString();
        escolheValor(conciliacao->lkContaCorrente, idConta);
        platform::ui::Script::clearShown();
        platform::ui::Script::queueDialog([&arquivo](QDialog& d) {
            auto* escolha = qobject_cast<QFileDialog*>(&d);
            if (!escolha)
                return int(QDialog::Rejected);
            escolha->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
        tecla(conciliacao->btImportaOFX, Qt::Key_Space);
        ASSERT_EQ(conciliacao->cdsOFX.recordCount(), 2) << avisos().toStdString();

        // The automatic pass: neither line has a movement yet, and it says so.
        platform::ui::Script::clearShown();
        tecla(conciliacao->btnConfirmar, Qt::Key_Space);
        const QString resumo = avisos();
        for (const char* parte : {"0 lançamento(s) conciliado(s), 2 ficaram pendentes",
                                  "ainda não tem movimento de conta corrente", "\"TARIFA COBRANCA\": nenhum movimento desta conta"})
            EXPECT_TRUE(resumo.contains(QString::fromUtf8(parte))) << parte << "\n" << resumo.toStdString();
        EXPECT_FALSE(resumo.contains(QStringLiteral("Sucesso"))) << resumo.toStdString();
        foto(conciliacao, "60-conciliacao-automatica");

        // The receipt's movement, made from its title as the message says.
        QAction* movimentos = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Movimentos Financeiros"));
        ASSERT_NE(movimentos, nullptr);
        movimentos->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
        ASSERT_NE(financeiro, nullptr) << avisos().toStdString();
        financeiro->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(titulo));
        QApplication::processEvents();
        financeiro->PAba(5);
        QString motivos;
        platform::ui::Script::queueDialog([&motivos](QDialog& d) {
            auto* g = qobject_cast<TfrmGerarMovimentoContaCorrente*>(&d);
            if (!g)
                return int(QDialog::Rejected);
            d.show();
            QApplication::processEvents();
            for (int i = 0; i < g->LK_Motivo->count(); ++i)
                motivos += g->LK_Motivo->itemText(i) + QLatin1Char('|');
            const int recebimento = g->LK_Motivo->findText(QStringLiteral("RECEBIMENTO"));
            if (recebimento < 0)
                return int(QDialog::Rejected);
            g->LK_Motivo->setCurrentIndex(recebimento);
            if (auto* mesmaData = g->findChild<QPushButton*>(QStringLiteral("btnDataBaixa")))
                tecla(mesmaData, Qt::Key_Space);
            tecla(g->BtnGerarCopias, Qt::Key_Space);
            return d.result();
        });
        platform::ui::Script::clearShown();
        ASSERT_NE(financeiro->btnCriarMovConta, nullptr);
        tecla(financeiro->btnCriarMovConta, Qt::Key_Space);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_CONTA where ID_MOV_FINANC = %1").arg(titulo)),
                  QStringLiteral("1"))
            << motivos.toStdString() << "\n" << avisos().toStdString();

        // The next pass meets the receipt; the fee stays.
        for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
            if (j->widget() == conciliacao)
                mw->mdiArea->setActiveSubWindow(j);
        QApplication::processEvents();
        platform::ui::Script::clearShown();
        tecla(conciliacao->btnConfirmar, Qt::Key_Space);
        EXPECT_TRUE(avisos().contains(QStringLiteral("1 lançamento(s) conciliado(s), 1 ficaram pendentes"))) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select trim(ID_OFX) from MOV_CONTA where ID_MOV_FINANC = %1").arg(titulo)),
                  QStringLiteral("2026120001"));

        // The fee by hand: its line, "Conciliação Manual", nothing found,
        // "Incluir Novo Movimento" with the fee's motive, "Confirmar".
        ASSERT_TRUE(conciliacao->cdsOFX.locate(QStringLiteral("ID_OFX"), QStringLiteral("2026120002")));
        QString pesquisa;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            auto* busca = qobject_cast<TfrmLancamentoOFx*>(&d);
            if (!busca)
                return int(QDialog::Rejected);
            d.show();
            QApplication::processEvents();
            platform::ui::Script::clearShown();
            tecla(busca->btnPesquisar, Qt::Key_Space);
            pesquisa = avisos();
            platform::ui::Script::queueDialog([](QDialog& m) {
                auto* mov = qobject_cast<TfrmMovimentoCC*>(&m);
                if (!mov)
                    return int(QDialog::Rejected);
                m.show();
                QApplication::processEvents();
                const int tarifa = mov->cbMotivo->findText(QStringLiteral("TARIFA BANCARIA"));
                if (tarifa < 0)
                    return int(QDialog::Rejected);
                mov->cbMotivo->setFocus();
                mov->cbMotivo->setCurrentIndex(tarifa);
                tecla(mov->btnConfirmar, Qt::Key_Space);
                return m.result();
            });
            tecla(busca->btnIncluir, Qt::Key_Space);
            return d.result();
        });
        tecla(conciliacao->btnFechar, Qt::Key_Space);
        EXPECT_EQ(pesquisa, QStringLiteral("Nenhum lançamento encontrado com estas informações.")) << pesquisa.toStdString();
        foto(conciliacao, "61-conciliacao-manual");
        EXPECT_EQ(conciliacao->rdApenasEncontrado->text(), QStringLiteral("Apenas &Encontrados (2)")) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ID_TP_MOV_CONTA || ':' || VL_MOVIMENTO || ':' || trim(ID_OFX), ' ') from"
                                                " (select * from MOV_CONTA where ID_CONTA = %1 order by ID_TP_MOV_CONTA)")
                                     .arg(idConta)),
                  QStringLiteral("1:2.50:2026120002 2:50.00:2026120001"));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // "Planilha do Fluxo de Caixa Consolidado" of the day the bank paid: the
    // collecting account's closing balance holds the fee the reconciliation
    // entered, and the check row shows the 2,50 no settled title explains.
    void fluxoDeCaixa()
    {
        QAction* a = mw->acaoMenu(QStringLiteral("Financeiro"),
                                  QStringLiteral("Relatórios de Contas Pagas e Recebidas|Planilha do Fluxo de Caixa Consolidado"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
        auto* t = ativa<TfrmPlanilhaFluxoCaixaConsolidado>();
        ASSERT_NE(t, nullptr) << avisos().toStdString();
        const QDate pago = shared::hoje().addDays(-1);
        t->dtInicial->setDate(pago);
        t->dtFinal->setDate(pago);
        t->edtNomeRelatorio->setText(QStringLiteral("Fluxo do Mes"));
        const QString arquivo = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Fluxo do Mes.xlsx"));
        QFile::remove(arquivo);
        platform::ui::Script::clearShown();
        tecla(t->btnConfirmar, Qt::Key_Space);
        ASSERT_TRUE(QFileInfo::exists(arquivo)) << avisos().toStdString();
        const platform::workbook::SheetContents folha = platform::workbook::Reader(arquivo).sheet(0);
        const QString conta = segundaEstacao(QStringLiteral("select trim(NM_CONTA) from CAD_CONTA where ID_CONTA = %1").arg(idConta));
        // The account's rows: its opening balance, then its closing one.
        std::vector<int> linhas;
        int check = -1;
        for (int r = 0; r < folha.rowCount(); ++r) {
            if (folha.text(r, 0).trimmed() == conta)
                linhas.push_back(r);
            if (folha.text(r, 0) == QLatin1String("CHECK"))
                check = r;
        }
        ASSERT_EQ(linhas.size(), 2u) << conta.toStdString();
        ASSERT_GE(check, 0);
        const auto valor = [&](int r) { return QString::number(folha.text(r, 1).toDouble(), 'f', 2); };
        // The day's movements of the account, its only ones: the receipt of
        // 50,00 and the fee's 2,50.
        EXPECT_EQ(QString::number(folha.text(linhas[1], 1).toDouble() - folha.text(linhas[0], 1).toDouble(), 'f', 2), QStringLiteral("47.50"))
            << valor(linhas[0]).toStdString() << " " << valor(linhas[1]).toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_CONTA where ID_CONTA = %1 and DT_MOVIMENTO = '%2'"
                                                " and ID_TP_MOV_CONTA = 1 and VL_MOVIMENTO = 2.50 and ID_OFX = '2026120002'")
                                     .arg(idConta)
                                     .arg(pago.toString(Qt::ISODate))),
                  QStringLiteral("1"));
        EXPECT_EQ(valor(check), QStringLiteral("2.50")) << avisos().toStdString();
        t->btnFechar->click();
        QApplication::processEvents();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // "Gerar Lançamentos Contábeis" for the collecting account and the month:
    // the workbook the accountant takes holds the receipt; a title the
    // month left without its statement date is named with where to type it.
    void lancamentosContabeis()
    {
        const QString titulo = segundaEstacao(QStringLiteral("select first 1 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = %1"
                                                             " and NO_EDI_ARQUIVO_COB is not null and DT_BAIXA is not null")
                                                  .arg(idConta));
        ASSERT_FALSE(titulo.isEmpty());
        // The accountant's codes the workbook names: the account's ledger
        // account and the company's code in the accounting system.
        auto* contas = abreTela<TfrmCadastroContasCorrentes>("TfrmCadastroContasCorrentes");
        ASSERT_NE(contas, nullptr) << avisos().toStdString();
        auto* contabil = contas->findChild<QLineEdit*>(QStringLiteral("CD_CONTA_CONTABIL"));
        ASSERT_NE(contabil, nullptr);
        tecla(contabil, Qt::Key_F7);  // "Todos"
        ASSERT_TRUE(contas->dsPadrao->dataSet()->locate(QStringLiteral("ID_CONTA"), idConta)) << avisos().toStdString();
        mostraPagina(contabil);
        digita(contabil, QStringLiteral("1.1.1.02"));
        platform::ui::Script::clearShown();
        tecla(contabil, Qt::Key_F3);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select trim(CD_CONTA_CONTABIL) from CAD_CONTA where ID_CONTA = %1").arg(idConta)),
                  QStringLiteral("1.1.1.02"))
            << avisos().toStdString();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr) << avisos().toStdString();
        tecla(pessoas->DBEdit2, Qt::Key_F7);  // "Todos"
        ASSERT_TRUE(pessoas->dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), empresa)) << avisos().toStdString();
        auto* nossa = pessoas->findChild<QToolButton*>(QStringLiteral("btn(3E) Nossa empresa"));
        ASSERT_NE(nossa, nullptr);
        mostraPagina(nossa);
        tecla(nossa, Qt::Key_Space);
        // The group's fields open to editing with its "Alterar" button.
        auto* alterar = pessoas->findChild<QPushButton*>(QStringLiteral("btnAlterar (3E) Nossa empresa"));
        ASSERT_NE(alterar, nullptr);
        tecla(alterar, Qt::Key_Space);
        auto* codigoContabil = pessoas->findChild<QLineEdit*>(QStringLiteral("(3E) Nossa empresa|CD_EMPRESA_SISTEMA_CONTABIL"));
        ASSERT_NE(codigoContabil, nullptr);
        digita(codigoContabil, QStringLiteral("77"));
        platform::ui::Script::clearShown();
        tecla(codigoContabil, Qt::Key_F3);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select trim(CD_EMPRESA_SISTEMA_CONTABIL) from CAD_PESSOA where ID_PESSOA = %1")
                                     .arg(empresa)),
                  QStringLiteral("77"))
            << avisos().toStdString();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        const int pagamento = pagamentoDoMes();
        if (HasFatalFailure())
            return;

        QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Informações para Contabilidade|Gerar Lançamentos Contábeis"));
        ASSERT_NE(entrada, nullptr);
        entrada->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* lancamentos = qobject_cast<TfrmParGerarLancamentosContabeis*>(mw->ActiveMDIChild());
        ASSERT_NE(lancamentos, nullptr) << avisos().toStdString();
        escolheValor(lancamentos->lkContaCorrente, idConta);
        lancamentos->meMesAno->setFocus();
        QTest::keyClick(lancamentos->meMesAno, Qt::Key_Home);
        QTest::keyClicks(lancamentos->meMesAno, shared::hoje().toString(QStringLiteral("MMyyyy")));
        QTest::keyClick(lancamentos->meMesAno, Qt::Key_Tab);
        ASSERT_EQ(lancamentos->meMesAno->text(), shared::hoje().toString(QStringLiteral("MM/yyyy")));
        platform::ui::Script::clearShown();
        tecla(lancamentos->btnConfirmar, Qt::Key_Space);
        foto(lancamentos, "62-lancamentos-contabeis");
        ASSERT_TRUE(avisos().contains(QStringLiteral("Planilha gerada com sucesso!")))
            << avisos().toStdString() << "\n"
            << segundaEstacao(QStringLiteral("select coalesce(cast(DT_EXTRATO as varchar(10)), 'sem extrato') || ' ' || ID_TP_PAGTO from"
                                             " MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                  .arg(titulo))
                   .toStdString();
        const QString arquivo = lancamentos->it_sNomeArquivo;
        ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
        QProcess soffice;
        soffice.start(QStringLiteral("soffice"),
                      {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + QDir(pasta).filePath(QStringLiteral("perfil")),
                       QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("--outdir"),
                       pasta, arquivo});
        ASSERT_TRUE(soffice.waitForFinished(120000));
        QFile csv(QDir(pasta).filePath(QFileInfo(arquivo).completeBaseName() + QStringLiteral(".csv")));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << soffice.readAllStandardError().toStdString();
        const QString conteudo = QString::fromUtf8(csv.readAll()).remove(QLatin1Char('"'));
        EXPECT_TRUE(conteudo.contains(QStringLiteral(",50.00,"))) << conteudo.toStdString();
        EXPECT_TRUE(conteudo.contains(QStringLiteral("Construtora Cliente Ltda"), Qt::CaseInsensitive)) << conteudo.toStdString();
        // The payment's row: the rent's document, its amount credited to
        // the account, on the same statement month as the receipt.
        QStringList pago;
        for (const QString& linha : conteudo.split(QLatin1Char('\n')))
            if (linha.contains(QStringLiteral("Doc ALUG-01 - Imobiliaria Fornecedora - ALUGUEL DO MES"), Qt::CaseInsensitive))
                pago = linha.trimmed().split(QLatin1Char(','));
        ASSERT_GE(pago.size(), 8) << conteudo.toStdString();
        EXPECT_EQ(pago.mid(1, 3).join(QLatin1Char('|')), QStringLiteral("|1.1.1.02|120.00")) << conteudo.toStdString();
        EXPECT_TRUE(pago.at(5).endsWith(QStringLiteral("(ID %1)").arg(pagamento))) << conteudo.toStdString();
        EXPECT_EQ(pago.at(7), QStringLiteral("77"));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The month's rent: a supplier typed into the people register, its
    // payable typed on "Movimentos Financeiros" on the collecting account
    // and paid today through "Pagar"; the payment form leaves no statement
    // date, so it is typed in "Data Extrato" and saved. Returns the title.
    int pagamentoDoMes()
    {
        const int fornecedor = pessoaDosLivros(false, QStringLiteral("Imobiliaria Fornecedora"), QStringLiteral("IMOBILIARIA"),
                                               QStringLiteral("111.444.777-35"), QString());
        EXPECT_GT(fornecedor, 0);
        if (fornecedor <= 0)
            return 0;
        QAction* movimentos = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Movimentos Financeiros"));
        EXPECT_NE(movimentos, nullptr);
        if (!movimentos)
            return 0;
        movimentos->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
        EXPECT_NE(financeiro, nullptr) << avisos().toStdString();
        if (!financeiro)
            return 0;
        auto* ds = financeiro->dsPadrao->dataSet();
        tecla(financeiro->edDocumento, Qt::Key_F2);
        EXPECT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(financeiro->lkCredorDevedor, fornecedor);
        escolheTexto(financeiro->lkMotivo, QStringLiteral("ALUGUEL"));
        digita(financeiro->edDocumento, QStringLiteral("ALUG-01"));
        digita(financeiro->edEmissao, hoje);
        digita(financeiro->edHistorico, QStringLiteral("Aluguel do mes"));
        escolheValor(financeiro->LkEmpresa, empresa);
        digita(financeiro->edValorDocumento, QStringLiteral("120,00"));
        digita(financeiro->edVencimento, hoje);
        tecla(financeiro->edVencimento, Qt::Key_3, Qt::AltModifier);
        escolheValor(financeiro->lkConta, idConta);
        if (HasFatalFailure())
            return 0;
        platform::ui::Script::clearShown();
        tecla(financeiro->lkConta, Qt::Key_F3);
        EXPECT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
        const int id = ds->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_TP_MOV_FINANC || ' ' || ID_CONTA || ' ' || VL_DOCUMENTO from MOV_FINANCEIRO"
                                                " where ID_FINANCEIRO = %1")
                                     .arg(id)),
                  QStringLiteral("1 %1 120.00").arg(idConta))
            << avisos().toStdString();
        tecla(financeiro->edDocumento, Qt::Key_1, Qt::AltModifier);
        platform::ui::Script::queueDialog([](QDialog& d) {
            if (auto* hojeBotao = d.findChild<QPushButton*>(QStringLiteral("btnHoje")))
                tecla(hojeBotao, Qt::Key_Space);
            return d.result();
        });
        EXPECT_FALSE(financeiro->botoesBaixa.empty());
        if (financeiro->botoesBaixa.empty())
            return 0;
        platform::ui::Script::clearShown();
        tecla(financeiro->botoesBaixa.front(), Qt::Key_Space);
        const QString baixa = QStringLiteral("select cast(VL_BAIXA as numeric(18, 2)) || ' ' || DT_BAIXA || ' '"
                                             " || coalesce(cast(DT_EXTRATO as varchar(10)), '-') from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                  .arg(id);
        const QString dia = shared::hoje().toString(Qt::ISODate);
        EXPECT_EQ(segundaEstacao(baixa), QStringLiteral("120.00 %1 -").arg(dia)) << avisos().toStdString();
        // The statement date, where the settled title leaves it open.
        mostraPagina(financeiro->edDataExtrato);
        digita(financeiro->edDataExtrato, hoje);
        platform::ui::Script::clearShown();
        tecla(financeiro->edDataExtrato, Qt::Key_F3);
        EXPECT_EQ(segundaEstacao(baixa), QStringLiteral("120.00 %1 %1").arg(dia)) << avisos().toStdString();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        return id;
    }

    // A supplier of the firm's books typed into the people register: the
    // accountant (a natural person with CPF and CRC) or the accounting
    // office (a legal person with its CNPJ and billing address).
    int pessoaDosLivros(bool juridica, const QString& nome, const QString& pesquisa, const QString& documento, const QString& crc)
    {
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        EXPECT_NE(pessoas, nullptr) << avisos().toStdString();
        if (!pessoas)
            return 0;
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        EXPECT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, juridica ? QStringLiteral("J") : QStringLiteral("F"));
        digita(pessoas->DBEdit2, nome);
        digita(pessoas->DBEdit3, pesquisa);
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_FORNECEDOR")));
        const QString grupo = juridica ? QStringLiteral("Documentação PJ|") : QStringLiteral("Documentação PF|");
        auto* doc = pessoas->findChild<QLineEdit*>(grupo + QStringLiteral("NO_CNPJ_CPF"));
        EXPECT_NE(doc, nullptr);
        if (!doc)
            return 0;
        mostraPagina(doc);
        doc->setFocus();
        QTest::keyClicks(doc, documento);
        QTest::keyClick(doc, Qt::Key_Tab);
        if (!crc.isEmpty())
            if (auto* registro = pessoas->findChild<QLineEdit*>(grupo + QStringLiteral("NO_REG_CONS_REGIONAL")))
                digita(registro, crc);
        mostraPagina(pessoas->DBEdit3);
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        EXPECT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        const int id = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        if (juridica) {
            enderecoFaturamento(pessoas, id, "70-escritorio-endereco");
            // Its principal e-mail, typed on "Contatos" ("Incluir (1)").
            tecla(pessoas->BtnContato, Qt::Key_Space);
            auto* contatos = qobject_cast<TfrmCadastroFonesContatos*>(mw->ActiveMDIChild());
            EXPECT_NE(contatos, nullptr) << avisos().toStdString();
            if (!contatos)
                return id;
            digita(contatos->dbNomeContato, QStringLiteral("Atendimento"));
            auto* email = contatos->findChild<QLineEdit*>(QStringLiteral("1.Dados Gerais|NM_E_MAIL"));
            EXPECT_NE(email, nullptr);
            if (!email)
                return id;
            digita(email, QStringLiteral("contato@escritorio.com.br"));
            marca(contatos->findChild<QCheckBox*>(QStringLiteral("ST_EMAIL_PRINCIPAL")));
            platform::ui::Script::clearShown();
            tecla(email, Qt::Key_F3);
            EXPECT_EQ(segundaEstacao(QStringLiteral("select trim(NM_E_MAIL) || ' ' || ST_EMAIL_PRINCIPAL from CAD_CONTATO_PESSOA"
                                                    " where ID_PESSOA = %1")
                                         .arg(id)),
                      QStringLiteral("contato@escritorio.com.br S"))
                << avisos().toStdString();
        }
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        return id;
    }

    // "Gerar Arquivo EFD Contribuições" of the month: the accountant and
    // the office typed, the company's information for EFD typed on its
    // "EFD..." button, the file written and read by the independent reader.
    void efdContribuicoes()
    {
        const int contador = pessoaDosLivros(false, QStringLiteral("Maria Contadora"), QStringLiteral("CONTADORA"),
                                             QStringLiteral("529.982.247-25"), QStringLiteral("1SP123456"));
        const int escritorio = pessoaDosLivros(true, QStringLiteral("Escritorio Contabil Ltda"), QStringLiteral("ESCRITORIO"),
                                               QStringLiteral("12.345.678/0001-95"), QString());
        if (HasFatalFailure() || HasFailure())
            return;
        QAction* acao =
            mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo EFD Contribuições"));
        ASSERT_NE(acao, nullptr);
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* tela = qobject_cast<TfrmGerarSpedFiscalPisCofins2*>(mw->ActiveMDIChild());
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        // The month of the documents, typed day, month and year.
        const QDate hojeData = shared::hoje();
        // The first day, the month and year, then back (Shift+Tab through
        // the sections) to the day.
        const auto dataDigitada = [](QDateEdit* e, const QDate& d) {
            e->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(e, QStringLiteral("01") + d.toString(QStringLiteral("MMyyyy")));
            QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClicks(e, d.toString(QStringLiteral("dd")));
            QApplication::processEvents();
        };
        dataDigitada(tela->dtInicial, QDate(hojeData.year(), hojeData.month(), 1));
        dataDigitada(tela->dtFinal, QDate(hojeData.year(), hojeData.month(), hojeData.daysInMonth()));
        ASSERT_EQ(tela->dtInicial->date(), QDate(hojeData.year(), hojeData.month(), 1));
        ASSERT_EQ(tela->dtFinal->date(), QDate(hojeData.year(), hojeData.month(), hojeData.daysInMonth()))
            << tela->dtFinal->date().toString(Qt::ISODate).toStdString();
        escolheValor(tela->lkEmpresa, empresa);
        tecla(tela->btnConsultarSped, Qt::Key_Space);
        auto* info = ativa<TfrmInformacoesPessoaSPEDFiscal>();
        ASSERT_NE(info, nullptr) << avisos().toStdString();
        escolheValor(info->cbPerfil, QStringLiteral("A"));
        escolheValor(info->cbAtividade, QStringLiteral("2"));
        escolheValor(info->cbContabilista, contador);
        escolheValor(info->cbEscritorio, escritorio);
        info->pc->setCurrentIndex(1);
        escolheTexto(info->cbNatureza, QStringLiteral("00 - Pessoa jurídica em geral"));
        escolheValor(info->cbIncidencia, QStringLiteral("2"));
        info->pc->setCurrentIndex(2);
        escolheValor(info->cbTipoContribuicao, QStringLiteral("1"));
        escolheValor(info->cbRegimeCumulativo, QStringLiteral("2"));
        // Block M of a cumulative firm: field 12 of M200 and M600, the
        // contribution at the basic cumulative rate (51).
        info->pc->setCurrentIndex(4);
        for (const auto& [edit, valor] : {std::pair{info->edtCampoM200, "12"}, std::pair{info->edtReceitaPIS, "810902"},
                                          std::pair{info->edtContribuicaoPIS, "51"}, std::pair{info->edtCampoM600, "12"},
                                          std::pair{info->edtReceitaCOFINS, "217201"}, std::pair{info->edtContribuicaoCOFINS, "51"}}) {
            ASSERT_NE(edit, nullptr);
            digita(edit, QString::fromLatin1(valor));
        }
        foto(info, "71-informacoes-efd");
        platform::ui::Script::clearShown();
        tecla(info->btnSalvar, Qt::Key_Space);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select CD_PERFIL_EFD || CD_ATIVIDADE_EFD || ' ' || ID_CONTABILISTA || ' ' || ID_ESCRITORIO_CONTAB"
                                                " || ' ' || NO_COD_INC_TRIB from CAD_PESSOA_EFD where ID_NOSSA_EMPRESA = %1")
                                     .arg(empresa)),
                  QStringLiteral("A2 %1 %2 2").arg(contador).arg(escritorio))
            << avisos().toStdString();
        testsupport::liberaFechadas();
        for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
            if (j->widget() == tela)
                mw->mdiArea->setActiveSubWindow(j);
        QApplication::processEvents();
        const QString codigo = segundaEstacao(QStringLiteral("select trim(CD_PESSOA) from CAD_PESSOA where ID_PESSOA = %1").arg(empresa));
        const QString nome =
            QDir(fiscal::efdcontrib::PastaEfdContrib()).filePath(fiscal::efdcontrib::NomeArquivoEfdContrib(codigo, tela->dtInicial->date()));
        QFile::remove(nome);
        platform::ui::Script::clearShown();
        tecla(tela->btnConfirmar, Qt::Key_Space);
        // The NF-e's type is not marked for the file yet: the success says
        // what stayed out and where the mark is.
        EXPECT_TRUE(avisos().contains(QStringLiteral("1 documento(s) do período não entraram no arquivo")))
            << avisos().toStdString();
        EXPECT_TRUE(avisos().contains(QStringLiteral("campo \"Incluir na EFD Contribuições\""))) << avisos().toStdString();
        // The revenue account of the chart, and the NF-e's type marked for
        // the file with it, as the file needs.
        auto* plano = abreTela<TfrmPlanoContaContabeis>("TfrmPlanoContaContabeis");
        ASSERT_NE(plano, nullptr) << avisos().toStdString();
        auto* cdCta = plano->findChild<QLineEdit*>(QStringLiteral("CD_CTA"));
        ASSERT_NE(cdCta, nullptr);
        tecla(cdCta, Qt::Key_F2);
        ASSERT_EQ(plano->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        digita(cdCta, QStringLiteral("3.1.1.01"));
        digita(plano->findChild<QLineEdit*>(QStringLiteral("NM_CTA")), QStringLiteral("RECEITA DE VENDAS"));
        escolheValor(plano->lkTipoConta, QStringLiteral("A"));
        ASSERT_GT(plano->lkNaturezaConta->count(), 1);
        escolheValor(plano->lkNaturezaConta, plano->lkNaturezaConta->itemData(plano->lkNaturezaConta->count() - 1));
        digita(plano->findChild<QLineEdit*>(QStringLiteral("NO_NIVEL_CTA")), QStringLiteral("4"));
        platform::ui::Script::clearShown();
        tecla(cdCta, Qt::Key_F3);
        ASSERT_EQ(plano->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        const int contaReceita = plano->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_PLANO_CONTA_CONTAB")).asInteger();
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr) << avisos().toStdString();
        tecla(tipos->edtNome, Qt::Key_F7);  // "Todos"
        ASSERT_TRUE(DmDezeridi->IBQ_Nat_Operacao.locate(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("VENDA NF-E")));
        auto* incluir = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_SPED_PIS_COFINS")));
        ASSERT_NE(incluir, nullptr);
        mostraPagina(incluir);
        marca(incluir);
        for (const char* coluna : {"ID_PLANO_CONTA_CONTAB", "ID_PLANO_CONTA_CONTAB_PRAZO"}) {
            auto* conta = qobject_cast<QComboBox*>(tipos->campo(QString::fromLatin1(coluna)));
            ASSERT_NE(conta, nullptr) << coluna;
            escolheValor(conta, contaReceita);
        }
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ST_SPED_PIS_COFINS || ' ' || ID_PLANO_CONTA_CONTAB || ' ' || ID_PLANO_CONTA_CONTAB_PRAZO"
                                                " from TAB_NAT_OPERACAO where NM_NATUREZA_INTERNO = 'VENDA NF-E'")),
                  QStringLiteral("S %1 %1").arg(contaReceita))
            << avisos().toStdString();
        // The NFS-e's type marked too: its services go into block A.
        const bool servicos = DmDezeridi->IBQ_Nat_Operacao.locate(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("SERVIÇO NFS-E"));
        if (servicos) {
            mostraPagina(incluir);
            marca(incluir);
            for (const char* coluna : {"ID_PLANO_CONTA_CONTAB", "ID_PLANO_CONTA_CONTAB_PRAZO"}) {
                auto* conta = qobject_cast<QComboBox*>(tipos->campo(QString::fromLatin1(coluna)));
                ASSERT_NE(conta, nullptr) << coluna;
                escolheValor(conta, contaReceita);
            }
            mostraPagina(tipos->edtNome);
            platform::ui::Script::clearShown();
            tecla(tipos->edtNome, Qt::Key_F3);
            ASSERT_EQ(segundaEstacao(QStringLiteral("select ST_SPED_PIS_COFINS from TAB_NAT_OPERACAO where NM_NATUREZA_INTERNO = 'SERVIÇO NFS-E'")),
                      QStringLiteral("S"))
                << avisos().toStdString();
        }
        for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
            if (j->widget() == tela)
                mw->mdiArea->setActiveSubWindow(j);
        QApplication::processEvents();
        // The account goes into 0500, whose date of the chart is not typed
        // yet: refused, naming where it is typed.
        QFile::remove(nome);
        platform::ui::Script::clearShown();
        tecla(tela->btnConfirmar, Qt::Key_Space);
        EXPECT_TRUE(avisos().contains(QStringLiteral("Registro 0500, conta 3.1.1.01: falta a data da inclusão ou alteração do plano"
                                                     " de contas")))
            << avisos().toStdString();
        EXPECT_FALSE(QFileInfo::exists(nome));
        tecla(tela->btnConsultarSped, Qt::Key_Space);
        info = ativa<TfrmInformacoesPessoaSPEDFiscal>();
        ASSERT_NE(info, nullptr) << avisos().toStdString();
        info->pc->setCurrentIndex(2);
        marca(info->chkDataPlanoContas);
        info->edtDataPlanoContas->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(info->edtDataPlanoContas, QStringLiteral("01012026"));
        QApplication::processEvents();
        platform::ui::Script::clearShown();
        tecla(info->btnSalvar, Qt::Key_Space);
        // What was saved before is still there.
        ASSERT_EQ(segundaEstacao(QStringLiteral("select CD_PERFIL_EFD || CD_ATIVIDADE_EFD || ' ' || ID_CONTABILISTA || ' ' || ID_ESCRITORIO_CONTAB"
                                                " || ' ' || NO_COD_INC_TRIB || ' ' || NO_IND_REG_CUM from CAD_PESSOA_EFD where ID_NOSSA_EMPRESA = %1")
                                     .arg(empresa)),
                  QStringLiteral("A2 %1 %2 2 2").arg(contador).arg(escritorio))
            << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(DT_ALT_INC_CTA as varchar(10)) from TAB_PARAMETRO where ID_PARAMETRO = 1")),
                  QStringLiteral("2026-01-01"));
        testsupport::liberaFechadas();
        for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
            if (j->widget() == tela)
                mw->mdiArea->setActiveSubWindow(j);
        QApplication::processEvents();

        if (servicos) {
            // The service lines' PIS and COFINS need the company's rates:
            // refused, naming where they are typed; typed there.
            QFile::remove(nome);
            platform::ui::Script::clearShown();
            tecla(tela->btnConfirmar, Qt::Key_Space);
            EXPECT_TRUE(avisos().contains(QStringLiteral("Registro A170")) && avisos().contains(QStringLiteral("aba \"(2B) Tributação\"")))
                << avisos().toStdString() << "\n"
                << segundaEstacao(QStringLiteral("select list(ID_ST_NF || ':' || coalesce(ID_MODELO_DOC_FISCAL, -1) || ':' || coalesce(DT_SINTEGRA, '-')"
                                                 " || ':' || coalesce(NR_NOTA_FISCAL, '-'), ' ') from MOV_NF_COMERCIO m where exists"
                                                 " (select 1 from MOV_NF_COMERCIO_SERVICO s where s.ID_NF_COMERCIO = m.ID_NF_COMERCIO)")).toStdString();
            EXPECT_FALSE(QFileInfo::exists(nome));
            aliquotasDosServicos();
            if (HasFatalFailure())
                return;
            for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
                if (j->widget() == tela)
                    mw->mdiArea->setActiveSubWindow(j);
            QApplication::processEvents();
        }
        QFile::remove(nome);
        platform::ui::Script::clearShown();
        tecla(tela->btnConfirmar, Qt::Key_Space);
        foto(tela, "72-efd-contribuicoes");
        ASSERT_TRUE(avisos().contains(QStringLiteral("Processamento concluído com sucesso!"))) << avisos().toStdString();
        QFile arquivo(nome);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QByteArray conteudo = arquivo.readAll();
        const QStringList faltas = conferencia::confereEfdContribuicoes(conteudo);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        for (const char* registro : {"|0000|006|0|", "\r\n|0100|Maria Contadora|52998224725|1SP123456|12345678000195|01001000|",
                                     "\r\n|0110|2|", "\r\n|C100|", "\r\n|C170|"})
            EXPECT_TRUE(conteudo.contains(registro)) << registro << "\n" << conteudo.toStdString();
        EXPECT_FALSE(avisos().contains(QStringLiteral("não entraram no arquivo"))) << avisos().toStdString();
        if (servicos) {
            // The service of 150,00 at 0,65 % and 3 %, counted in block M.
            for (const char* registro : {"\r\n|A001|0|\r\n|A010|", "\r\n|A100|1|0|",
                                         "|01|150,00|0,6500|0,98|01|150,00|3,0000|4,50|"})
                EXPECT_TRUE(conteudo.contains(registro)) << registro << "\n" << conteudo.toStdString();
            EXPECT_TRUE(conteudo.contains(QByteArray("\r\n|A170|1|M1|") + QStringLiteral("Manutenção de ferramentas").toLatin1() + "|150,00|"))
                << conteudo.toStdString();
            EXPECT_TRUE(conteudo.contains("|0,65|0,00||0,98|")) << conteudo.toStdString();
        }
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The company's PIS and COFINS rates of its services, typed on its
    // register's group "(2B) Tributação" and saved with F3.
    void aliquotasDosServicos()
    {
        mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,%1").arg(empresa);
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr) << avisos().toStdString();
        auto* pessoa = pessoas->dsPadrao->dataSet();
        ASSERT_EQ(pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), empresa) << avisos().toStdString();
        auto* grupo = pessoas->findChild<QToolButton*>(QStringLiteral("btn(2B) Tributação"));
        ASSERT_NE(grupo, nullptr);
        mostraPagina(grupo);
        tecla(grupo, Qt::Key_Space);
        // The group opens locked: its "Alterar" button frees it.
        auto* alterar = pessoas->findChild<QPushButton*>(QStringLiteral("btnAlterar (2B) Tributação"));
        ASSERT_NE(alterar, nullptr);
        tecla(alterar, Qt::Key_Space);
        for (const auto& [coluna, valor] : {std::pair{"PO_ALIQUOTA_PIS", "0,65"}, std::pair{"PO_ALIQUOTA_COFINS", "3"}}) {
            auto* ed = pessoas->findChild<QLineEdit*>(QStringLiteral("(2B) Tributação|") + QLatin1String(coluna));
            ASSERT_NE(ed, nullptr) << coluna;
            ASSERT_TRUE(ed->isVisible()) << coluna;
            ASSERT_FALSE(ed->isReadOnly()) << coluna;
            digita(ed, QString::fromLatin1(valor));
        }
        EXPECT_NE(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        foto(pessoas, "73-aliquotas-servicos");
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : pessoas->DBEdit3, Qt::Key_Tab);
        mw->bttSalvar->click();
        QApplication::processEvents();
        ASSERT_EQ(segundaEstacao(QStringLiteral("select cast(PO_ALIQUOTA_PIS * 100 as integer) || ' ' || cast(PO_ALIQUOTA_COFINS * 100 as integer)"
                                                " from CAD_PESSOA where ID_PESSOA = %1")
                                     .arg(empresa)),
                  QStringLiteral("65 300"))
            << avisos().toStdString() << " state " << int(pessoa->state());
        tecla(pessoas->DBEdit3, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // "Gerar Arquivo SPED Fiscal" of the month, the company's information
    // for EFD as the EFD-Contribuições step left it: the file read by the
    // independent reader.
    void spedFiscal()
    {
        QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo SPED Fiscal"));
        ASSERT_NE(acao, nullptr);
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* tela = qobject_cast<TfrmGerarSpedFiscal2*>(mw->ActiveMDIChild());
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        const QDate hojeData = shared::hoje();
        const auto dataDigitada = [](QDateEdit* e, const QDate& d) {
            e->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(e, QStringLiteral("01") + d.toString(QStringLiteral("MMyyyy")));
            QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClicks(e, d.toString(QStringLiteral("dd")));
            QApplication::processEvents();
        };
        dataDigitada(tela->dtInicial, QDate(hojeData.year(), hojeData.month(), 1));
        dataDigitada(tela->dtFinal, QDate(hojeData.year(), hojeData.month(), hojeData.daysInMonth()));
        ASSERT_EQ(tela->dtFinal->date(), QDate(hojeData.year(), hojeData.month(), hojeData.daysInMonth()));
        escolheValor(tela->lkEmpresa, empresa);
        const QString codigo = segundaEstacao(QStringLiteral("select trim(CD_PESSOA) from CAD_PESSOA where ID_PESSOA = %1").arg(empresa));
        const QString nome = QDir(fiscal::sped::PastaSped()).filePath(fiscal::sped::NomeArquivoSped(codigo, tela->dtInicial->date()));
        QFile::remove(nome);
        platform::ui::Script::clearShown();
        tecla(tela->btnConfirmar, Qt::Key_Space);
        // The NF-e's type is not marked for the book yet: the file is told
        // incomplete, naming the type and where its mark is.
        EXPECT_TRUE(avisos().contains(QStringLiteral("VENDA NF-E: 1 documento(s)"))) << avisos().toStdString();
        EXPECT_TRUE(avisos().contains(QStringLiteral("não está completo para a entrega"))) << avisos().toStdString();
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr) << avisos().toStdString();
        tecla(tipos->edtNome, Qt::Key_F7);  // "Todos"
        ASSERT_TRUE(DmDezeridi->IBQ_Nat_Operacao.locate(QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("VENDA NF-E")));
        auto* sped = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_SPED_FISCAL")));
        ASSERT_NE(sped, nullptr);
        mostraPagina(sped);
        marca(sped);
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ST_SPED_FISCAL from TAB_NAT_OPERACAO where NM_NATUREZA_INTERNO = 'VENDA NF-E'")),
                  QStringLiteral("S"))
            << avisos().toStdString();
        for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
            if (j->widget() == tela)
                mw->mdiArea->setActiveSubWindow(j);
        QApplication::processEvents();
        QFile::remove(nome);
        platform::ui::Script::clearShown();
        tecla(tela->btnConfirmar, Qt::Key_Space);
        EXPECT_TRUE(avisos().contains(QStringLiteral("Processamento concluído com sucesso!"))) << avisos().toStdString();
        foto(tela, "73-sped-fiscal");
        QFile arquivo(nome);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString() << "\n" << avisos().toStdString();
        const QByteArray conteudo = arquivo.readAll();
        const QStringList faltas = conferencia::confereEfdIcmsIpi(conteudo);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(conteudo.contains("\r\n|C100|")) << avisos().toStdString() << "\n" << conteudo.toStdString();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    QString pastaRemessa;
    QString pastaRetorno;
    int idBanco = 0;
    int idConta = 0;
    int idGrupoMotivo = 0;
    int idMotivo = 0;
    int idPlano = 0;
    int empresa = 0;
    int natureza = 0;
    int cliente = 0;
    int documento = 0;
    QList<int> idsProdutos;
    QList<int> aEscolher;  // what the product search answers next
    QString hoje;
    TfrmNFComercio* venda = nullptr;

    testsupport::FakeWebServer servicoCEP;
    std::unique_ptr<platform::PendingSteps> pendentes_;
};

// The first day of a new firm through the screens alone: the database as
// --cria-banco makes it, the first password, the program's own start-up,
// and every value typed into the screens by keyboard, with no statement of
// the test's own, up to the first sale calculated and printed.
class PrimeiroDiaTela : public PrimeiraVendaTela {
protected:
    QString nomePasta() const override { return QStringLiteral("primeiro-dia"); }
};

TEST_F(PrimeiroDiaTela, TheFirstDayThroughTheScreensAloneWithoutStatementsOfItsOwn)
{
    ASSERT_EQ(mw->codusuario, usuario());
    // The client buys for resale: a contributor of the ICMS in the firm's
    // own state, whose NF-e goes out with CFOP 5102.
    clienteContribuinte_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    registrosDoPrazo();
    if (HasFatalFailure())
        return;
    contaCobranca();
    if (HasFatalFailure())
        return;
    tipoComParcelas();
    if (HasFatalFailure())
        return;
    vendaAPrazo();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    remessa();
    if (HasFatalFailure())
        return;
    retorno();
    if (HasFatalFailure())
        return;
    notaEletronica();
    if (HasFatalFailure())
        return;
    notaServico();
}

// The firm's month after its first day, through the screens alone: its
// service's NBS code given its approximate taxes on the IBPT register
// before the NFS-e (the DPS carries them), the bank's statement of the
// month reconciled against the receipt and the fee, automatically and by
// hand, the accountant's entries workbook of the month holding the
// receipt, the month's EFD-Contribuições read by the independent reader
// (its success telling the documents its types keep out), and the SPED
// Fiscal, incomplete until the NF-e's type is marked for it, then holding
// the NF-e, read by the independent reader.
class PrimeiroMesTela : public PrimeiraVendaTela {
protected:
    QString nomePasta() const override { return QStringLiteral("primeiro-mes"); }
};

TEST_F(PrimeiroMesTela, TheServiceFirmsMonthThroughTheScreensAlone)
{
    ASSERT_EQ(mw->codusuario, usuario());
    clienteContribuinte_ = true;
    ibptDigitado_ = true;
    autorizaNFSe_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    registrosDoPrazo();
    if (HasFatalFailure())
        return;
    contaCobranca();
    if (HasFatalFailure())
        return;
    tipoComParcelas();
    if (HasFatalFailure())
        return;
    // The client's seller earns 5% of each installment it receives: the
    // type calculates the commission from the client's rate and credits it.
    vendedorDoCliente();
    if (HasFatalFailure())
        return;
    marcaTipo(natureza, {{"ST_COMISSAO", true}, {"ST_COMISSAO_PAGAR", true}}, {{"ID_SUGERIR_COMISSAO", 5}});
    if (HasFatalFailure())
        return;
    vendedorNaVenda_ = true;
    vendaAPrazo();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    remessa();
    if (HasFatalFailure())
        return;
    retorno();
    if (HasFatalFailure())
        return;
    comissaoDoRecebimento();
    if (HasFatalFailure())
        return;
    // The goods' NF-e authorised by the transmitter, as the books take it.
    exchange::setImpressoraDANFE(impressoraNFe_);
    shared::setSettingValue(QStringLiteral("MonitorNFe/IntervaloSegundos"), QStringLiteral("1"));
    exchange::IniciaMonitorRetornosNFe();
    autorizaNFe_ = true;
    notaEletronica();
    if (HasFatalFailure())
        return;
    notaServico();
    if (HasFatalFailure())
        return;
    extratoConciliado();
    if (HasFatalFailure())
        return;
    fluxoDeCaixa();
    if (HasFatalFailure())
        return;
    lancamentosContabeis();
    if (HasFatalFailure())
        return;
    efdContribuicoes();
    if (HasFatalFailure())
        return;
    spedFiscal();
}

// A new database holds the operation types a first sale, purchase and return
// need, and a cash plan: the registers list them and the sale offers them.
TEST_F(PrimeiroDiaTela, TheInstallationShipsTheFirstTypesAndACashPlan)
{
    auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
    ASSERT_NE(tipos, nullptr) << avisos().toStdString();
    tecla(tipos->edtNome, Qt::Key_F7);
    auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
    tipo->fetchAll();
    QStringList nomes;
    for (tipo->first(); !tipo->eof(); tipo->next())
        nomes << tipo->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString() + QLatin1Char(' ')
                     + tipo->fieldByName(QStringLiteral("CD_CFOP")).asString();
    EXPECT_EQ(nomes.join(QLatin1Char('|')), QStringLiteral("COMPRA PARA REVENDA 1102|DEVOLUÇÃO DE VENDA 1202|VENDA DE MERCADORIA 5102"));
    tipo->first();
    QApplication::processEvents();
    foto(tipos, "60-tipos-instalados");
    EXPECT_EQ(tipos->windowTitle(), QStringLiteral("Naturezas de Operação - 1102 - COMPRA PARA REVENDA"));
    // A new type's window names no type yet.
    tecla(tipos->edtNome, Qt::Key_F2);
    EXPECT_EQ(tipos->windowTitle(), QStringLiteral("Naturezas de Operação"));
    tecla(tipos->edtNome, Qt::Key_F6);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_FINANCEIRO || ID_TP_MOV_ESTOQUE || ' ' || trim(m.CD_MODELO_DOC) || ' '"
                                            " || f.DS_MOTIVO_FINANC || ' ' || n.ID_TP_FRETE from TAB_NAT_OPERACAO n"
                                            " join FIX_MODELO_DOC m on m.ID_MODELO_DOC = n.ID_MODELO_DOC"
                                            " join TAB_MOTIVO_FINANC f on f.ID_MOTIVO_FINANC = n.ID_MOTIVO_FINANC"
                                            " where n.CD_CFOP = '5102'")),
              QStringLiteral("S2 NFE55 VENDAS 4"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* planos = abreTela<TfrmCadastroPlanosPagamento>("TfrmCadastroPlanosPagamento");
    ASSERT_NE(planos, nullptr) << avisos().toStdString();
    tecla(planos->dbNome, Qt::Key_F7);
    EXPECT_EQ(planos->NomeDataSet->fieldByName(QStringLiteral("NM_PLANO_PAGTO")).asString(), QStringLiteral("À VISTA"));
    EXPECT_EQ(planos->NomeDataSet->fieldByName(QStringLiteral("QT_PARCELAS")).asInteger(), 1);
    foto(planos, "61-plano-a-vista");
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    EXPECT_GE(venda->RxDBLookupCombo9->findText(QStringLiteral("VENDA DE MERCADORIA")), 0);
    EXPECT_GE(venda->RxDBLookupCombo5->findText(QStringLiteral("À VISTA")), 0);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

// A register opened from another screen hands the window back to that
// screen when it closes, not to the screen opened before it: the next click
// lands where the user was.
TEST_F(PrimeiroDiaTela, ClosingARegisterBringsBackTheScreenItWasOpenedFrom)
{
    venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
    ASSERT_NE(produtos, nullptr) << avisos().toStdString();
    auto* grupos = abreTela<TfrmTabelaGrupoICMS>("TfrmTabelaGrupoICMS");
    ASSERT_NE(grupos, nullptr) << avisos().toStdString();
    ASSERT_EQ(mw->ActiveMDIChild(), grupos);
    tecla(grupos->findChild<QLineEdit*>(QStringLiteral("DS_GRUPO_ICMS")), Qt::Key_Escape);
    testsupport::liberaFechadas();
    EXPECT_EQ(mw->ActiveMDIChild(), produtos) << (mw->ActiveMDIChild() ? mw->ActiveMDIChild()->objectName().toStdString() : "-");
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

// The "+" beside the product's group opens the groups register on a new
// group, and "..." the product's own group; with none chosen "..." says so.
TEST_F(PrimeiroDiaTela, TheButtonsBesideTheProductGroupOpenTheGroupsRegister)
{
    auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
    ASSERT_NE(produtos, nullptr) << avisos().toStdString();
    // A product being typed, as the first one is.
    tecla(produtos->DBEdit1, Qt::Key_F2);
    digita(produtos->edtNome, QStringLiteral("Alicate"));
    auto* incluir = produtos->findChild<QPushButton*>(QStringLiteral("btnIncluirGrupoProduto"));
    auto* consultar = produtos->findChild<QPushButton*>(QStringLiteral("btnConsultarGrupoProduto"));
    ASSERT_TRUE(incluir && consultar);
    const auto fechaGrupos = [&] {
        if (QWidget* ativa = mw->ActiveMDIChild(); ativa && ativa != produtos)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(ativa->parentWidget())) {
                platform::ui::Script::queueAnswer(platform::ui::No);
                sub->close();
            }
        testsupport::liberaFechadas();
        QApplication::processEvents();
    };
    platform::ui::Script::clearShown();
    incluir->click();
    QApplication::processEvents();
    ASSERT_NE(mw->ActiveMDIChild(), nullptr);
    EXPECT_EQ(mw->ActiveMDIChild()->objectName().toStdString(), "frmCadastroGrupoProduto") << avisos().toStdString();
    fechaGrupos();

    platform::ui::Script::clearShown();
    consultar->click();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Nada escolhido em \"Grupo do Produto\" para consultar: escolha na lista, ou inclua pelo botão \"+\".")});
    EXPECT_EQ(mw->ActiveMDIChild(), produtos);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

// Screens the first day opens from the menu close with Esc.
TEST_F(PrimeiroDiaTela, EscClosesTheScreensOpenedFromTheMenu)
{
    for (const auto& [menu, caminho] : {std::pair{"Produtos e Serviços", "Etiqueta de Produto"},
                                        std::pair{"Administrador", "Usuários"}}) {
        SCOPED_TRACE(caminho);
        QAction* acao = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(caminho));
        ASSERT_NE(acao, nullptr);
        acao->trigger();
        QApplication::processEvents();
        ASSERT_EQ(mw->mdiArea->subWindowList().size(), 1) << avisos().toStdString();
        QWidget* tela = mw->mdiArea->subWindowList().first()->widget();
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_TRUE(tela->isAncestorOf(foco)) << foco->objectName().toStdString();
        QTest::keyClick(foco, Qt::Key_Escape);
        QApplication::processEvents();
        testsupport::liberaFechadas();
        EXPECT_TRUE(mw->mdiArea->subWindowList().isEmpty())
            << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
}

// The NF-e the transmitter authorises while its details window follows it:
// the sale becomes IMPRESSO and the window shows the protocol.
TEST_F(PrimeiraVendaTela, AnAuthorisedNFeMakesTheSalePrintedAndShowsItsProtocol)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    exchange::setImpressoraDANFE(impressoraNFe_);
    // The answers read each second.
    shared::setSettingValue(QStringLiteral("MonitorNFe/IntervaloSegundos"), QStringLiteral("1"));
    exchange::IniciaMonitorRetornosNFe();
    autorizaNFe_ = true;
    notaEletronica();
}

// The NF-e type of a new firm suggests no freight: Imprimir refuses the
// request before writing it and spends no number; the freight chosen on the
// sale's first tab, the NF-e to a contributor in the firm's own state goes
// out with CFOP 5102 and the number the refusal left.
TEST_F(PrimeiraVendaTela, TheFreightTypeIsChosenOnTheSaleAndARefusedRequestSpendsNoNumber)
{
    ASSERT_EQ(mw->codusuario, usuario());
    clienteContribuinte_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    freteNoDocumento_ = true;
    notaEletronica();
}

// A printed sale in installments copied with the dialog as it opens: the copy
// gets its own installments from its plan at Calcular, none settled, with
// no divergence to explain and nothing to tell on closing.
TEST_F(PrimeiraVendaTela, ACopyMadeAsTheDialogOpensCalculatesWithItsOwnInstallments)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    registrosDoPrazoGravados();
    vendaAPrazo();
    if (HasFatalFailure())
        return;
    // Back on the sale's window, as a click on it brings it forward.
    if (!QApplication::activeWindow())
        mw->activateWindow();
    for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
        if (j->widget() == venda)
            mw->mdiArea->setActiveSubWindow(j);
    QApplication::processEvents();
    venda->pc->setFocus();
    const int origem = dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    const int copia = copiaDocumento();
    ASSERT_NE(copia, origem) << avisos().toStdString();
    foto(venda, "51-copia");
    platform::ui::Script::clearShown();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_C, Qt::AltModifier);
    foto(venda, "52-copia-calculada");
    EXPECT_FALSE(avisos().contains(QStringLiteral("divergente"))) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(copia)),
              QStringLiteral("2"))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select list(VL_DOCUMENTO || ':' || trim(iif(DT_BAIXA is null, 'aberta', 'baixada')) || ':' || ID_TP_MOV_FINANC, ' ')"
                                            " from (select * from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by DT_VENCTO)")
                                 .arg(copia)),
              QStringLiteral("50.00:aberta:2 50.00:aberta:2"))
        << avisos().toStdString();
    // The printed origin keeps its receivables: it is a sale of its own.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 and ID_TP_MOV_FINANC = 2")
                                 .arg(origem)),
              QStringLiteral("2"));
    // Leaving the calculated copy says only that it is pending.
    platform::ui::Script::clearShown();
    saiDoPendente();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    EXPECT_FALSE(avisos().contains(QStringLiteral("alterada indevidamente"))) << avisos().toStdString();
}

// The same sale, its first installment received on "Movimentos Financeiros"
// ("Receber", "Hoje"), copied with "Copiar as parcelas para pagamento
// inclusive as já baixadas" ticked: the copy calculates with the copied
// installments, with no divergence and no refusal about settled ones, and
// the receipt stays with the sale that took the money, so the copy's first
// installment is open and the account counts the 50,00 once.
TEST_F(PrimeiraVendaTela, ACopyWithTheInstallmentsTickedCalculatesWithTheCopiedOnes)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    registrosDoPrazoGravados();
    vendaAPrazo();
    if (HasFatalFailure())
        return;
    // "Movimentos Financeiros" is on the sale's first installment.
    auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(financeiro, nullptr) << avisos().toStdString();
    const int primeira = financeiro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
    platform::ui::Script::queueDialog([](QDialog& d) {
        if (auto* hoje = d.findChild<QPushButton*>(QStringLiteral("btnHoje")))
            tecla(hoje, Qt::Key_Space);
        return d.result();
    });
    ASSERT_FALSE(financeiro->botoesBaixa.empty());
    tecla(financeiro->botoesBaixa.front(), Qt::Key_Space);
    ASSERT_EQ(segundaEstacao(QStringLiteral("select cast(VL_BAIXA as numeric(18, 2)) || '' from MOV_FINANCEIRO where ID_FINANCEIRO = %1"
                                            " and DT_BAIXA is not null")
                                 .arg(primeira)),
              QStringLiteral("50.00"))
        << avisos().toStdString();
    const QString recebidoNaConta =
        QStringLiteral("select cast(sum(VL_BAIXA) as numeric(18, 2)) || '' from MOV_FINANCEIRO where ID_CONTA = %1 and ID_TP_MOV_FINANC in (1, 2)"
                       " and DT_BAIXA is not null")
            .arg(idConta);
    ASSERT_EQ(segundaEstacao(recebidoNaConta), QStringLiteral("50.00"));

    if (!QApplication::activeWindow())
        mw->activateWindow();
    for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
        if (j->widget() == venda)
            mw->mdiArea->setActiveSubWindow(j);
    QApplication::processEvents();
    venda->pc->setFocus();
    const int origem = dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    const int copia = copiaDocumento(true);
    ASSERT_NE(copia, origem) << avisos().toStdString();
    const QString parcelasCopia =
        QStringLiteral("select list(VL_DOCUMENTO || ':' || trim(iif(DT_BAIXA is null, 'aberta', 'baixada')) || ':'"
                       " || cast(coalesce(VL_BAIXA, 0) as numeric(18, 2)) || ':' || coalesce(ID_MOV_CONTA, 0) || ':' || ID_TP_MOV_FINANC, ' ')"
                       " from (select * from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by DT_VENCTO)")
            .arg(copia);
    EXPECT_EQ(segundaEstacao(parcelasCopia).toStdString(), "50.00:aberta:50.00:0:2 50.00:aberta:50.00:0:2")
        << avisos().toStdString();
    const QString chaves = QStringLiteral("select list(ID_FINANCEIRO) from (select ID_FINANCEIRO from MOV_FINANCEIRO"
                                          " where ID_NF_COMERCIO = %1 order by ID_FINANCEIRO)")
                               .arg(copia);
    const QString copiadas = segundaEstacao(chaves);

    platform::ui::Script::clearShown();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_C, Qt::AltModifier);
    foto(venda, "53-copia-parcelas-calculada");
    EXPECT_FALSE(avisos().contains(QStringLiteral("divergente"))) << avisos().toStdString();
    EXPECT_FALSE(avisos().contains(QStringLiteral("alterada indevidamente"))) << avisos().toStdString();
    EXPECT_FALSE(avisos().contains(QStringLiteral("inconsistência"))) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(copia)),
              QStringLiteral("2"))
        << avisos().toStdString();
    // Calcular kept the copied installments.
    EXPECT_EQ(segundaEstacao(chaves), copiadas);
    EXPECT_EQ(segundaEstacao(parcelasCopia).toStdString(), "50.00:aberta:50.00:0:2 50.00:aberta:50.00:0:2");
    // The origin keeps its receipt; the account holds it once.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 and ID_TP_MOV_FINANC = 2"
                                            " and DT_BAIXA is not null")
                                 .arg(origem)),
              QStringLiteral("1"));
    EXPECT_EQ(segundaEstacao(recebidoNaConta), QStringLiteral("50.00"));
    platform::ui::Script::clearShown();
    saiDoPendente();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    EXPECT_FALSE(avisos().contains(QStringLiteral("alterada indevidamente"))) << avisos().toStdString();
}

// The refused NF-e sale copied in its place with the dialog as it opens: the
// original moves no stock any more, and the copy goes out with the number
// the refusal gave back.
TEST_F(PrimeiraVendaTela, ARefusedSaleCopiedInItsPlaceCountsOnce)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    freteNoDocumento_ = true;
    copiaNoLugar_ = true;
    notaEletronica();
}

// "Gerar Parcelas" on a sale in installments refused after the installments
// were made (the type asks for enough credit, the client has none, and the
// shipped payment forms carry no "guaranteed" mark, so the boletos count):
// the refusal leaves no receivable behind, neither in the database nor on
// the installments tab, and the sale as it was.
TEST_F(PrimeiraVendaTela, GerarParcelasRefusedAfterTheInstallmentsLeavesNoReceivable)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    registrosDoPrazoGravados();
    testsupport::execute({QStringLiteral("update TAB_NAT_OPERACAO set ST_EXIGIR_CRED_SUFICIENTE = 'S' where ID_NAT_OPERACAO = %1")
                              .arg(natureza)});
    shared::mainConnection().IBTransaction.commitRetaining();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    aEscolher = {idsProdutos.first()};
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
    ASSERT_NE(venda, nullptr);
    tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
    ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
    escolheValor(venda->RxDBLookupCombo9, natureza);
    tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
    escolheValor(venda->cmbEmpresa, empresa);
    for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
        data->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(data, hoje);
        QTest::keyClick(data, Qt::Key_Tab);
    }
    platform::ui::Script::clearShown();
    tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
    const int id = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
    ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
    digita(venda->DBEdit16, QStringLiteral("8"));
    tecla(QApplication::focusWidget(), Qt::Key_F3);
    ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
    // "5.Pagamentos": the plan, the boleto and the account.
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
    ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
    escolheValor(venda->cmbContaCobranca, idConta);
    escolheValor(venda->RxDBLookupCombo5, idPlano);
    escolheValor(venda->cmbFormaPagto, -2);
    const QString cabecalho = QStringLiteral("select ID_ST_NF || ' ' || coalesce(NR_NOTA_FISCAL, 0) from MOV_NF_COMERCIO"
                                             " where ID_NF_COMERCIO = %1")
                                  .arg(id);
    const QString antes = segundaEstacao(cabecalho);
    // The credit window is only shown and closed.
    QString janela;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        janela = d.windowTitle();
        d.reject();
        return int(QDialog::Rejected);
    });
    platform::ui::Script::clearShown();
    tecla(venda->btnGerarParc, Qt::Key_Space);
    foto(venda, "70-gerar-parcelas-recusado");
    const QString ditas = avisos() + QLatin1Char('|') + janela;
    // The client's credit was checked with the new installments, and refused.
    EXPECT_EQ(janela, QStringLiteral("Limite de Crédito Vencido ou Insuficiente")) << ditas.toStdString();
    const QString parcelas = QStringLiteral("select count(*) || ' ' || coalesce(list(trim(NO_DOCUMENTO) || ':' || VL_DOCUMENTO), '-')"
                                            " from MOV_FINANCEIRO where ID_NF_COMERCIO = %1")
                                 .arg(id);
    EXPECT_EQ(segundaEstacao(parcelas).toStdString(), "0 -") << ditas.toStdString();
    EXPECT_EQ(venda->RxDBGrid2->model()->rowCount(), 0) << ditas.toStdString();
    EXPECT_EQ(segundaEstacao(cabecalho), antes);
    // Nor after leaving the tab and the sale.
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(segundaEstacao(parcelas).toStdString(), "0 -") << avisos().toStdString();
    platform::ui::Script::clearShown();
    saiDoPendente();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    EXPECT_EQ(segundaEstacao(parcelas).toStdString(), "0 -") << avisos().toStdString();
}

// A month of a Simples Nacional retailer in São Paulo, through the screens
// alone on a new database: the first day's registers and sales, an NF-e
// sold in cash inside the state (CFOP 5102) whose refused request was
// copied in its place and then authorised, a supplier's NF-e captured into
// a purchase with its payable, and the month's Sintegra and SPED Fiscal,
// each file read by the independent readers.
class MesVarejistaTela : public PrimeiraVendaTela {
protected:
    QString nomePasta() const override { return QStringLiteral("mes-varejista"); }

    // A date typed into a date editor: the first day of its month and year
    // typed straight on (each section complete moves to the next), then
    // Shift+Tab back to the day and the day typed, so the day typed is one
    // the month already shown allows.
    static void digitaData(QDateEdit* campo, const QDate& data)
    {
        ASSERT_NE(campo, nullptr);
        campo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(campo, QStringLiteral("01") + data.toString(QStringLiteral("MMyyyy")));
        if (data.day() != 1) {
            QTest::keyClick(campo, Qt::Key_Backtab);
            QTest::keyClick(campo, Qt::Key_Backtab);
            QTest::keyClicks(campo, data.toString(QStringLiteral("dd")));
        }
        QApplication::processEvents();
        ASSERT_EQ(campo->date().toString(Qt::ISODate).toStdString(), data.toString(Qt::ISODate).toStdString())
            << campo->objectName().toStdString() << " section " << int(campo->currentSection()) << " format "
            << campo->displayFormat().toStdString();
    }

    QDate inicioMes() const { return QDate(shared::hoje().year(), shared::hoje().month(), 1); }
    QDate fimMes() const { return inicioMes().addMonths(1).addDays(-1); }

    // The people register on our company: F7 shows the registered people,
    // Alt+Right walks to the company.
    TfrmCadastroPessoas* cadastroEmpresa()
    {
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        if (!pessoas)
            return nullptr;
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F7);
        for (int i = 0; i < 20 && pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger() != empresa; ++i)
            tecla(pessoas->DBEdit2, Qt::Key_Right, Qt::AltModifier);
        return pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger() == empresa ? pessoas : nullptr;
    }

    // "Informações para EFD" of our company, from its register's group
    // "(3E) Nossa empresa": `preenche` types into it, Salvar closes it, and
    // the register saves the person's own fields typed there.
    void informacoesEFD(const std::function<void(TfrmInformacoesPessoaSPEDFiscal&)>& preenche)
    {
        auto* pessoas = cadastroEmpresa();
        ASSERT_NE(pessoas, nullptr) << avisos().toStdString();
        auto* nossa = pessoas->findChild<QToolButton*>(QStringLiteral("btn(3E) Nossa empresa"));
        ASSERT_NE(nossa, nullptr);
        mostraPagina(nossa);
        tecla(nossa, Qt::Key_Space);
        auto* botao = pessoas->findChild<QPushButton*>(QStringLiteral("btnInformacoesSPED"));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isVisible());
        bool modal = false;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            auto* efd = qobject_cast<TfrmInformacoesPessoaSPEDFiscal*>(&d);
            if (!efd)
                return int(QDialog::Rejected);
            modal = true;
            d.show();
            QApplication::processEvents();
            preenche(*efd);
            foto(efd, "81-informacoes-efd");
            tecla(efd->btnSalvar, Qt::Key_Space);
            return d.result();
        });
        tecla(botao, Qt::Key_Space);
        if (!modal) {
            (void)platform::ui::Script::takeDialog();
            auto* efd = ativa<TfrmInformacoesPessoaSPEDFiscal>();
            ASSERT_NE(efd, nullptr) << avisos().toStdString();
            preenche(*efd);
            foto(efd, "81-informacoes-efd");
            tecla(efd->btnSalvar, Qt::Key_Space);
            ASSERT_FALSE(efd->isVisible()) << avisos().toStdString();
        }
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* pessoa = pessoas->dsPadrao->dataSet();
        if (pessoa->state() != DataSetState::Browse) {
            platform::ui::Script::clearShown();
            mostraPagina(pessoas->DBEdit3);
            tecla(pessoas->DBEdit3, Qt::Key_F3);
        }
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        tecla(pessoas->DBEdit3, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // A supplier's NF-e of this month addressed to our company, as the
    // supplier's system sends it: the capture fixture's document from a
    // supplier of São Paulo, its dates today's, its key rebuilt with the
    // supplier's CNPJ, one duplicate due in 30 days.
    QByteArray xmlFornecedor() const
    {
        QFile origem(testsupport::caminhoFonte("/tests/exchange/fixtures/nfe/terceiro-itens.xml"));
        if (!origem.open(QIODevice::ReadOnly))
            return {};
        QString xml = QString::fromUtf8(origem.readAll());
        const QDate hojeData = shared::hoje();
        QString chave = QStringLiteral("35") + hojeData.toString(QStringLiteral("yyMM")) + QStringLiteral("55566677000183")
                        + QStringLiteral("55001000002000112345678");
        chave += QString::number(CalcularDigitoChaveAcesso(chave));
        xml.replace(QStringLiteral("41250311444777000161550010000020001123456786"), chave);
        xml.replace(QStringLiteral("<CNPJ>11444777000161</CNPJ>"), QStringLiteral("<CNPJ>55566677000183</CNPJ>"));
        xml.replace(QStringLiteral("<CNPJ>11222333000181</CNPJ>"), QStringLiteral("<CNPJ>11444777000161</CNPJ>"));
        xml.replace(QStringLiteral("<IE>111222333444</IE>"), QStringLiteral("<IE>110042490114</IE>"));
        xml.replace(QStringLiteral("2025-03-10"), hojeData.toString(Qt::ISODate));
        // A supplier of São Paulo too: an operation inside the state.
        for (const auto& [de, para] : {std::pair{"<cUF>41</cUF>", "<cUF>35</cUF>"}, std::pair{"4106902", "3550308"},
                                       std::pair{"<xMun>Curitiba</xMun>", "<xMun>Sao Paulo</xMun>"},
                                       std::pair{"<UF>PR</UF>", "<UF>SP</UF>"}, std::pair{"<CEP>80010000</CEP>", "<CEP>01310000</CEP>"},
                                       std::pair{"<idDest>2</idDest>", "<idDest>1</idDest>"},
                                       std::pair{"<CFOP>6102</CFOP>", "<CFOP>5102</CFOP>"}})
            xml.replace(QLatin1String(de), QLatin1String(para));
        // The supplier is under the normal regime: the second item with its CST too.
        xml.replace(QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"),
                    QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>300.00</vBC><pICMS>12.00</pICMS>"
                                   "<vICMS>36.00</vICMS></ICMS00>"));
        xml.replace(QStringLiteral("<ICMSTot><vBC>100.00</vBC><vICMS>12.00</vICMS>"),
                    QStringLiteral("<ICMSTot><vBC>400.00</vBC><vICMS>48.00</vICMS>"));
        xml.replace(QStringLiteral("</transp>"),
                    QStringLiteral("</transp><cobr><fat><nFat>2000</nFat><vOrig>432.00</vOrig><vDesc>0.00</vDesc><vLiq>432.00</vLiq>"
                                   "</fat><dup><nDup>001</nDup><dVenc>%1</dVenc><vDup>432.00</vDup></dup></cobr>")
                        .arg(hojeData.addDays(30).toString(Qt::ISODate)));
        return xml.toUtf8();
    }

    // "Capturar NF-e via XML" from the menu: the reading folder chosen with
    // its button, the run over the supplier's file, each question of the
    // capture answered as the clerk does (the purchase type by its code,
    // our CFOP typed, the first item as the product we sell, the second as a
    // new product named as the XML names it). The summary's texts.
    QStringList capturaCompra()
    {
        QStringList textos;
        [&] {
            const QString leitura = QDir(pasta).filePath(QStringLiteral("xml-fornecedores"));
            ASSERT_TRUE(QDir().mkpath(leitura));
            {
                QFile f(QDir(leitura).filePath(QStringLiteral("nfe-fornecedor.xml")));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(xmlFornecedor());
            }
            shared::setFolderChooser([leitura](const QString&, const QString&) -> std::optional<QString> { return leitura; });
            shared::setDesktopHooks({[](const QUrl&) { return true; }, {}});
            QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Capturar NF-e via XML"));
            ASSERT_NE(acao, nullptr);
            acao->trigger();
            QApplication::processEvents();
            if (!QApplication::activeWindow()) {
                mw->activateWindow();
                QApplication::processEvents();
            }
            auto* captura = qobject_cast<TfrmImportarNfeXml*>(mw->ActiveMDIChild());
            ASSERT_NE(captura, nullptr) << avisos().toStdString();
            tecla(captura->btnAlterarPastaLeituraXML, Qt::Key_Space);
            ASSERT_EQ(captura->edPastaXml->text(), leitura);
            foto(captura, "70-captura");
            int produtos = 0;
            QStringList perguntas;
            const auto responde = [&](QDialog& d) -> int {
                perguntas << QString::fromLatin1(d.metaObject()->className());
                d.show();
                QApplication::processEvents();
                if (auto* janela = dynamic_cast<TFXmlCompra*>(&d)) {
                    for (int i = 0; i < 100 && !janela->executou; ++i)
                        QTest::qWait(100);
                    return d.result();
                }
                if (auto* natureza = qobject_cast<TfrmPesquisaConverteNat*>(&d)) {
                    foto(&d, "71-captura-natureza");
                    digita(natureza->meCodigo, QStringLiteral("1102"));
                    tecla(natureza->btnPesquisar, Qt::Key_Space);
                    tecla(natureza->btnConfirmar, Qt::Key_Space);
                    return d.result();
                }
                if (auto* cfop = qobject_cast<TfrmConversaoCfopNfe*>(&d)) {
                    foto(&d, "72-captura-cfop");
                    cfop->meCFOPEmpresa->setFocus();
                    QTest::keyClicks(cfop->meCFOPEmpresa, QStringLiteral("1102"));
                    tecla(cfop->meCFOPEmpresa, Qt::Key_Return);
                    return d.result();
                }
                if (auto* produto = qobject_cast<TfPesquisaProduto*>(&d)) {
                    foto(&d, produtos == 0 ? "73-captura-produto" : "74-captura-produto-novo");
                    if (produtos++ == 0) {
                        digita(produto->mePalavraChave, QStringLiteral("CHAVE"));
                        tecla(produto->btnPesquisar, Qt::Key_Space);
                        tecla(produto->btnConfirmar, Qt::Key_Space);
                    } else {
                        tecla(produto->btnIncluirNovo, Qt::Key_Space);
                        tecla(produto->btnIncluirProduto, Qt::Key_Space);
                    }
                    return d.result();
                }
                foto(&d, "79-captura-outra-pergunta");
                d.reject();
                return int(QDialog::Rejected);
            };
            for (int i = 0; i < 8; ++i)
                platform::ui::Script::queueDialog(responde);
            platform::ui::Script::clearShown();
            platform::ui::Script::queueAnswer(platform::ui::No);  // "Deseja consultar as NF-e importadas via XML ?"
            tecla(captura->btnConfirmar, Qt::Key_Space);
            while (platform::ui::Script::takeDialog()) {
            }
            // The type once, our CFOP once (kept for the second item), each product.
            EXPECT_EQ(perguntas.join(QLatin1Char(' ')).toStdString(),
                      "TFXmlCompra TfrmPesquisaConverteNat TfPesquisaProduto TfrmConversaoCfopNfe TfPesquisaProduto");
            for (const auto& m : platform::ui::Script::shown())
                textos << m.text;
            EXPECT_TRUE(QFileInfo::exists(QDir(leitura).filePath(QStringLiteral("Lidos/nfe-fornecedor.xml"))))
                << textos.join(QLatin1Char('\n')).toStdString();
            shared::setFolderChooser({});
            shared::setDesktopHooks({});
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
        }();
        return textos;
    }

    // The captured purchase on the operation form (the last document, F7
    // and Alt+End), calculated with Alt+C and archived with Alt+I; the
    // texts of each.
    QStringList calculaEArquivaCompra(int idCompra)
    {
        QStringList textos;
        [&] {
            venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
            ASSERT_NE(venda, nullptr);
            auto& nf = dmProdutos->IBQ_NF_Comercio;
            tecla(venda->RxDBLookupCombo9, Qt::Key_F7);
            for (int i = 0; i < 10 && nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() != idCompra; ++i)
                tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_Right, Qt::AltModifier);
            ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), idCompra) << avisos().toStdString();
            // Paid in cash, on "5.Pagamentos".
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
            ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
            escolheValor(venda->cmbFormaPagto, -4);
            // The duplicate's form came from the XML as none of ours: Calcular
            // says so, and where it is chosen.
            platform::ui::Script::clearShown();
            tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            foto(venda, "76-compra-sem-forma-na-parcela");
            for (const auto& m : platform::ui::Script::shown())
                textos << m.text;
            EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(idCompra)),
                      QStringLiteral("1"));
            // The installment's form chosen on the tab, the installment saved.
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
            ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
            ASSERT_EQ(venda->RxDBGrid2->model()->rowCount(), 1);
            escolheValor(venda->cmbTipoPagtoParcela, -4);
            ASSERT_TRUE(venda->btnSalvarDuplicata->isEnabled()) << avisos().toStdString();
            tecla(venda->btnSalvarDuplicata, Qt::Key_Space);
            EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ID_TP_PAGTO) from MOV_FINANCEIRO where ID_NF_COMERCIO = %1").arg(idCompra)),
                      QStringLiteral("-4"))
                << avisos().toStdString();
            platform::ui::Script::clearShown();
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_C, Qt::AltModifier);
            foto(venda, "76-compra-calculada");
            for (const auto& m : platform::ui::Script::shown())
                textos << m.text;
            platform::ui::Script::clearShown();
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
            foto(venda, "77-compra-arquivada");
            for (const auto& m : platform::ui::Script::shown())
                textos << m.text;
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
        }();
        return textos;
    }

    // A supplier of the firm typed into the people register: a natural
    // person with CPF and the regional council's number (the accountant),
    // or a legal person with CNPJ, billing address and a principal e-mail
    // contact (the accounting office). Its id.
    int fornecedorContabil(bool contabilista)
    {
        int id = 0;
        [&] {
            auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
            ASSERT_NE(pessoas, nullptr);
            auto* pessoa = pessoas->dsPadrao->dataSet();
            tecla(pessoas->DBEdit2, Qt::Key_F2);
            ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
            escolhe(pessoas->cbTipoPessoa, contabilista ? QStringLiteral("F") : QStringLiteral("J"));
            digita(pessoas->DBEdit2, contabilista ? QStringLiteral("Carlos Contador") : QStringLiteral("Escritorio Contabil Ltda"));
            digita(pessoas->DBEdit3, contabilista ? QStringLiteral("CONTADOR") : QStringLiteral("ESCRITORIO"));
            marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_FORNECEDOR")));
            const QString grupo = contabilista ? QStringLiteral("Documentação PF|") : QStringLiteral("Documentação PJ|");
            auto* documento = pessoas->findChild<QLineEdit*>(grupo + QStringLiteral("NO_CNPJ_CPF"));
            ASSERT_NE(documento, nullptr);
            mostraPagina(documento);
            documento->setFocus();
            QTest::keyClicks(documento, contabilista ? QStringLiteral("529.982.247-25") : QStringLiteral("22.333.444/0001-81"));
            QTest::keyClick(documento, Qt::Key_Tab);
            if (contabilista) {
                auto* crc = pessoas->findChild<QLineEdit*>(grupo + QStringLiteral("NO_REG_CONS_REGIONAL"));
                ASSERT_NE(crc, nullptr);
                digita(crc, QStringLiteral("1SP123456"));
            }
            foto(pessoas, contabilista ? "82-contabilista" : "83-escritorio");
            mostraPagina(pessoas->DBEdit3);
            platform::ui::Script::clearShown();
            tecla(pessoas->DBEdit3, Qt::Key_F3);
            ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
            id = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
            if (!contabilista) {
                enderecoFaturamento(pessoas, id, "83-escritorio-endereco");
                if (HasFatalFailure())
                    return;
                // The office's principal e-mail, a contact of its own.
                tecla(pessoas->BtnContato, Qt::Key_Space);
                auto* contatos = qobject_cast<TfrmCadastroFonesContatos*>(mw->ActiveMDIChild());
                ASSERT_NE(contatos, nullptr) << avisos().toStdString();
                auto* linha = contatos->dsPadrao->dataSet();
                ASSERT_EQ(linha->state(), DataSetState::Insert) << avisos().toStdString();
                digita(contatos->dbNomeContato, QStringLiteral("Atendimento"));
                digita(contatos->dbEmail, QStringLiteral("contato@escritorio.com.br"));
                marca(contatos->findChild<QCheckBox*>(QStringLiteral("ST_EMAIL_PRINCIPAL")));
                foto(contatos, "83-escritorio-contato");
                platform::ui::Script::clearShown();
                tecla(contatos->dbNomeContato, Qt::Key_F3);
                ASSERT_EQ(linha->state(), DataSetState::Browse) << avisos().toStdString();
                tecla(contatos->dbNomeContato, Qt::Key_Escape);
                testsupport::liberaFechadas();
            }
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
        }();
        return id;
    }

    // The month's SPED Fiscal on its screen: the company and the month
    // typed, Confirmar; the file the run names at its end (the screen
    // opens it, here into the list of what was opened).
    QByteArray spedDoMes(QString* mensagens)
    {
        QByteArray conteudo;
        [&] {
            QStringList abertos;
            shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                         abertos << u.toLocalFile();
                                         return true;
                                     },
                                     [](const QString&) {}});
            auto* tela = abreTela<TfrmGerarSpedFiscal2>("TfrmGerarSpedFiscal2");
            ASSERT_NE(tela, nullptr) << avisos().toStdString();
            escolheValor(tela->lkEmpresa, empresa);
            digitaData(tela->dtInicial, inicioMes());
            digitaData(tela->dtFinal, fimMes());
            foto(tela, "84-sped-fiscal");
            platform::ui::Script::clearShown();
            tecla(tela->btnConfirmar, Qt::Key_Space);
            *mensagens = avisos();
            shared::setDesktopHooks({});
            ASSERT_EQ(abertos.size(), 1) << mensagens->toStdString();
            QFile f(abertos.first());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << abertos.first().toStdString();
            conteudo = f.readAll();
            tela->close();
            testsupport::liberaFechadas();
        }();
        return conteudo;
    }

    // The month's Sintegra on its screen: the company's contact typed on
    // the EFD information's "6. Sintegra" (reached from the SPED screen's
    // "Consultar"), the in-state sale type of record 75, the month typed,
    // Confirmar. The file written, as the screen names it.
    QByteArray sintegraDoMes(QString* mensagens)
    {
        QByteArray conteudo;
        [&] {
            auto* tela = abreTela<TfrmGeraArquivoSintegra>("TfrmGeraArquivoSintegra");
            ASSERT_NE(tela, nullptr) << avisos().toStdString();
            escolheValor(tela->dblNossaEmpresa, empresa);
            escolheTexto(tela->RxDBLookupCombo1, tela->RxDBLookupCombo1->itemText(tela->RxDBLookupCombo1->findText(QStringLiteral("5102"), Qt::MatchStartsWith)));
            digitaData(tela->dtInicial, inicioMes());
            digitaData(tela->dtFinal, fimMes());
            foto(tela, "80-sintegra");
            platform::ui::Script::clearShown();
            tecla(tela->btnConfirmar, Qt::Key_Space);
            *mensagens = avisos();
            const QString arquivo = QDir(fiscal::sintegra::PastaSintegra())
                                        .filePath(QStringLiteral("SINTEGRA-%1-%2.txt")
                                                      .arg(segundaEstacao(QStringLiteral("select trim(CD_PESSOA) from CAD_PESSOA where ID_PESSOA = %1").arg(empresa)),
                                                           inicioMes().toString(QStringLiteral("MM-yyyy"))));
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString() << "\n" << mensagens->toStdString();
            conteudo = f.readAll();
            tela->close();
            testsupport::liberaFechadas();
        }();
        return conteudo;
    }
};

TEST_F(MesVarejistaTela, TheMonthOfASimplesRetailerInSaoPauloThroughTheScreens)
{
    ASSERT_EQ(mw->codusuario, usuario());
    clienteContribuinte_ = true;
    simplesNacional_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    // --- the NF-e sold in cash: refused for its freight, copied in its place, authorised ----
    exchange::setImpressoraDANFE(impressoraNFe_);
    shared::setSettingValue(QStringLiteral("MonitorNFe/IntervaloSegundos"), QStringLiteral("1"));
    exchange::IniciaMonitorRetornosNFe();
    freteNoDocumento_ = true;
    copiaNoLugar_ = true;
    autorizaNFe_ = true;
    notaEletronica();
    if (HasFatalFailure())
        return;
    const QString vendasNFe = QStringLiteral("select list(n.ID_ST_NF || ':' || coalesce(n.NR_NOTA_FISCAL, 0), ' ') from MOV_NF_COMERCIO n"
                                             " join TAB_NAT_OPERACAO t on t.ID_NAT_OPERACAO = n.ID_NAT_OPERACAO where t.CD_CFOP = '5102'"
                                             " and n.ID_MODELO_DOC_FISCAL = 55 and n.ID_TP_MOV_ESTOQUE = 2");
    // One sale moves stock and goes to the books: the copy, authorised as number 1.
    EXPECT_EQ(segundaEstacao(vendasNFe), QStringLiteral("3:1")) << avisos().toStdString();
    // Its request as the reform's validation rules read its IBS/CBS values.
    {
        // Wherever the transmitter left it: the request, or the authorised document.
        QDirIterator pedidos(pasta, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList lidos;
        while (pedidos.hasNext()) {
            QFile f(pedidos.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray xml = f.readAll();
            if (!xml.contains("<infNFe"))
                continue;
            lidos << QFileInfo(f.fileName()).fileName();
            // A firm of the Simples Nacional: CRT 1, the item by its CSOSN.
            EXPECT_TRUE(xml.contains("<CRT>1</CRT>") && xml.contains("<CSOSN>102</CSOSN>")) << f.fileName().toStdString();
            for (const QString& falta : conferencia::confereDFeRTC(xml))
                ADD_FAILURE() << f.fileName().toStdString() << ": " << falta.toStdString();
        }
        EXPECT_FALSE(lidos.isEmpty());
    }

    // --- the supplier's NF-e captured into a purchase with its payable ------------------------
    const QStringList captura = capturaCompra();
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(captura.isEmpty());
    EXPECT_EQ(captura.first().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Foram capturadas 1 NF-e sem erros."))
        << captura.join(QLatin1Char('\n')).toStdString();
    // What to untick before Calcular, with the tab where it is.
    EXPECT_TRUE(captura.first().contains(QStringLiteral("desmarque \"Calcular automaticamente todos os impostos\" (aba \"2. Regras\""
                                                        " / \"2A. Tributação\") na Natureza de Operação COMPRA PARA REVENDA.")))
        << captura.first().toStdString();
    const QString compra = QStringLiteral("select n.ID_ST_NF || ' ' || n.VL_TOTAL_NF || ' ' || n.VL_FINANCEIRO || ' ' || t.CD_CFOP || ' '"
                                          " || (select count(*) || ' ' || coalesce(sum(f.VL_DOCUMENTO), 0) from MOV_FINANCEIRO f"
                                          " where f.ID_NF_COMERCIO = n.ID_NF_COMERCIO and f.ID_TP_MOV_FINANC = 1)"
                                          " from MOV_NF_COMERCIO n join TAB_NAT_OPERACAO t on t.ID_NAT_OPERACAO = n.ID_NAT_OPERACAO"
                                          " where n.ID_TP_MOV_ESTOQUE = 1");
    // Open, its value and its payable from the XML's duplicate.
    EXPECT_EQ(segundaEstacao(compra).toStdString(), "1 432.00 432.00 1102 1 432.00");
    // As the summary says, the purchase type calculates nothing of its own;
    // both types go to the SPED Fiscal.
    const int tipoCompra = segundaEstacao(QStringLiteral("select ID_NAT_OPERACAO from TAB_NAT_OPERACAO where CD_INTERNO = '1102'")).toInt();
    marcaTipo(tipoCompra, {{"ST_CALCULAR_IMPOSTOS", false}, {"ST_SPED_FISCAL", true}});
    if (HasFatalFailure())
        return;
    const int idCompra = segundaEstacao(QStringLiteral("select ID_NF_COMERCIO from MOV_NF_COMERCIO where ID_TP_MOV_ESTOQUE = 1")).toInt();
    const QStringList arquivada = calculaEArquivaCompra(idCompra);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(segundaEstacao(compra).toStdString(), "5 432.00 432.00 1102 1 432.00") << arquivada.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(arquivada.isEmpty());
    EXPECT_EQ(arquivada.first(), QStringLiteral("Faltou informar a Forma de Pagto da parcela 2000/1: escolha-a na parcela, na aba"
                                                " \"5.Pagamentos\" do documento, e salve a parcela."));

    // --- the month's Sintegra -------------------------------------------------------------------
    // The accountant and the accounting office, suppliers of the firm; the
    // company's EFD information names them on "1. SPED Fiscal", and the
    // person who answers for the Sintegra on "6. Sintegra".
    const int contabilista = fornecedorContabil(true);
    if (HasFatalFailure())
        return;
    const int escritorio = fornecedorContabil(false);
    if (HasFatalFailure())
        return;
    informacoesEFD([&](TfrmInformacoesPessoaSPEDFiscal& efd) {
        mostraPagina(efd.cbContabilista);
        escolheValor(efd.cbContabilista, contabilista);
        escolheValor(efd.cbEscritorio, escritorio);
        mostraPagina(efd.edtPessoaSintegra);
        digita(efd.edtPessoaSintegra, QStringLiteral("Maria Souza"));
        digita(efd.edtFoneSintegra, QStringLiteral("1133334444"));
    });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(segundaEstacao(QStringLiteral("select trim(NM_PESSOA_SINTEGRA) || '|' || trim(DS_FONE_SINTEGRA) from CAD_PESSOA"
                                            " where ID_PESSOA = %1")
                                 .arg(empresa)),
              QStringLiteral("Maria Souza|1133334444"));
    QString ditos;
    const QByteArray sintegra = sintegraDoMes(&ditos);
    if (HasFatalFailure())
        return;
    for (const QString& falta : conferencia::confereSintegra(sintegra))
        ADD_FAILURE() << falta.toStdString();
    // The sale once, as the copy that went out: one invoice record of CFOP 5102.
    const QList<QByteArray> registros = sintegra.split('\n');
    QStringList notas;
    for (const QByteArray& r : registros)
        if (r.startsWith("50"))
            notas << QString::fromLatin1(r.mid(2, 14) + ' ' + r.mid(40, 2) + ' ' + r.mid(45, 6) + ' ' + r.mid(51, 4));
    EXPECT_EQ(notas.join(QLatin1Char('|')).toStdString(), "11222333000181 55 000001 5102|55566677000183 55 002000 1102")
        << ditos.toStdString();
    EXPECT_EQ(ditos, QStringLiteral("O Arquivo: ") + QDir::toNativeSeparators(QDir(fiscal::sintegra::PastaSintegra())
                                                                             .filePath(QStringLiteral("SINTEGRA-1-%1.txt")
                                                                                           .arg(inicioMes().toString(QStringLiteral("MM-yyyy")))))
                         + QStringLiteral(" foi gerado com Sucesso!"));

    // --- the month's SPED Fiscal ----------------------------------------------------------------
    // The NF-e type goes to the book too.
    marcaTipo(segundaEstacao(QStringLiteral("select ID_NAT_OPERACAO from TAB_NAT_OPERACAO where NM_NATUREZA_INTERNO = 'VENDA NF-E'")).toInt(),
              {{"ST_SPED_FISCAL", true}});
    if (HasFatalFailure())
        return;
    QString ditosSped;
    const QByteArray sped = spedDoMes(&ditosSped);
    if (HasFatalFailure())
        return;
    for (const QString& falta : conferencia::confereEfdIcmsIpi(sped))
        ADD_FAILURE() << falta.toStdString();
    EXPECT_TRUE(ditosSped.startsWith(QStringLiteral("Processamento concluído com sucesso!"))) << ditosSped.toStdString();
    // The sale once, as the copy authorised; the purchase with its items.
    QStringList documentos;
    for (const QByteArray& l : sped.split('\n'))
        if (l.startsWith("|C100|") || l.startsWith("|C190|")) {
            const QList<QByteArray> c = l.split('|');
            documentos << QString::fromLatin1(l.startsWith("|C100|") ? c[1] + ' ' + c[2] + ' ' + c[5] + ' ' + c[8] + ' ' + c[12]
                                                                    : c[1] + ' ' + c[3] + ' ' + c[5]);
        }
    EXPECT_EQ(documentos.join(QLatin1Char('|')).toStdString(),
              "C100 1 55 1 40,00|C190 5102 40,00|C100 0 55 2000 432,00|C190 1102 432,00")
        << sped.constData();
}

// A sale in three installments by boleto on a Bradesco account, through the
// screens alone on a new database: the registers typed, the sale calculated
// and printed, each boleto printed, the remittance written, the bank's
// return built from it by the bank's layout (one title settled with its
// fee, a fee notice on another, the third paid late with interest), read
// on its screen, and both balance screens showing the account alike.
class CobrancaBradescoTela : public MesVarejistaTela {
protected:
    QString nomePasta() const override { return QStringLiteral("cobranca-bradesco"); }

    // A plan of three installments at 30, 60 and 90 days.
    void planoTresParcelas()
    {
        auto* planos = abreTela<TfrmCadastroPlanosPagamento>("TfrmCadastroPlanosPagamento");
        ASSERT_NE(planos, nullptr);
        auto* plano = planos->NomeDataSet;
        tecla(planos->dbNome, Qt::Key_F2);
        ASSERT_EQ(plano->state(), DataSetState::Insert) << avisos().toStdString();
        digita(planos->dbNome, QStringLiteral("30/60/90"));
        digita(planos->dbParcelas, QStringLiteral("3"));
        digita(planos->dbDias[1], QStringLiteral("30"));
        digita(planos->dbDias[2], QStringLiteral("60"));
        digita(planos->dbDias[3], QStringLiteral("90"));
        platform::ui::Script::clearShown();
        tecla(planos->dbNome, Qt::Key_F3);
        ASSERT_EQ(plano->state(), DataSetState::Browse) << avisos().toStdString();
        idPlano = plano->fieldByName(QStringLiteral("ID_PLANO_PAGTO")).asInteger();
        tecla(planos->dbNome, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The bank, a supplier, and the Bradesco account (collection model 4,
    // wallet 09) with the installation's motives for the credits and the
    // bank's fees, its fine and interest.
    void contaBradesco()
    {
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Banco Bradesco S.A."));
        digita(pessoas->DBEdit3, QStringLiteral("BRADESCO"));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_FORNECEDOR")));
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        idBanco = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        tecla(pessoas->DBEdit3, Qt::Key_Escape);
        testsupport::liberaFechadas();

        auto* contas = abreTela<TfrmCadastroContasCorrentes>("TfrmCadastroContasCorrentes");
        ASSERT_NE(contas, nullptr);
        auto* conta = contas->dsPadrao->dataSet();
        tecla(contas->edBanco, Qt::Key_F2);
        ASSERT_EQ(conta->state(), DataSetState::Insert) << avisos().toStdString();
        const auto campo = [&](const char* nome, const QString& texto) {
            auto* ed = contas->findChild<QLineEdit*>(QString::fromLatin1(nome));
            ASSERT_NE(ed, nullptr) << nome;
            mostraPagina(ed);
            digita(ed, texto);
        };
        const auto lista = [&](const char* nome, const QString& texto) {
            auto* l = contas->findChild<QComboBox*>(QString::fromLatin1(nome));
            ASSERT_NE(l, nullptr) << nome;
            mostraPagina(l);
            escolheTexto(l, texto);
        };
        campo("NM_CONTA", QStringLiteral("BRADESCO COBRANCA"));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_TITULAR")), empresa);
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_BANCO")), idBanco);
        campo("CD_BANCO", QStringLiteral("237"));
        campo("DV_BANCO", QStringLiteral("2"));
        campo("CD_AGENCIA", QStringLiteral("1234"));
        campo("DV_AGENCIA", QStringLiteral("7"));
        campo("CD_CONTA", QStringLiteral("76543"));
        campo("DV_CONTA", QStringLiteral("2"));
        mostraPagina(contas->lkModelo);
        escolheValor(contas->lkModelo, 4);
        campo("CD_CEDENTE", QStringLiteral("4567890"));
        campo("CD_CARTEIRA", QStringLiteral("09"));
        campo("CD_EDI_ESPECIE_TITULO", QStringLiteral("01"));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("CD_EDI_IDENTIFICACAO")), QStringLiteral("N"));
        lista("ID_MOTIVO_CONTA_COBRANCA", QStringLiteral("RECEBIMENTO"));
        lista("ID_MOTIVO_CONTA_TARIFA", QStringLiteral("TARIFA BANCARIA"));
        mostraPagina(contas->lkImprime);
        escolheValor(contas->lkImprime, QStringLiteral("E"));
        campo("NO_PROXIMO_NUM", QStringLiteral("1"));
        campo("PO_MULTA", QStringLiteral("2"));
        campo("PO_JUROS", QStringLiteral("3"));
        pastaRemessa = QDir(pasta).filePath(QStringLiteral("remessas"));
        pastaRetorno = QDir(pasta).filePath(QStringLiteral("retornos"));
        QDir().mkpath(pastaRemessa);
        QDir().mkpath(pastaRetorno);
        campo("DS_DIRETORIO_ENVIO", pastaRemessa);
        campo("DS_DIRETORIO_RECEB", pastaRetorno);
        campo("NO_PROX_REMESSA", QStringLiteral("1"));
        {
            auto* local = contas->findChild<QPlainTextEdit*>(QStringLiteral("DS_LOCAL_PAGTO"));
            ASSERT_NE(local, nullptr);
            mostraPagina(local);
            local->setFocus();
            QTest::keyClicks(local, QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
        }
        mostraPagina(contas->lkModelo);
        foto(contas, "90-conta-bradesco");
        platform::ui::Script::clearShown();
        tecla(contas->edCedente, Qt::Key_F3);
        ASSERT_EQ(conta->state(), DataSetState::Browse) << avisos().toStdString();
        idConta = conta->fieldByName(QStringLiteral("ID_CONTA")).asInteger();
        tecla(contas->edCedente, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The sale of eight of the first product (R$ 100,00) on the plan, the
    // boleto and the account; Calcular and Imprimir. Its id.
    int vendaTresBoletos()
    {
        int id = 0;
        [&] {
            auto& nf = dmProdutos->IBQ_NF_Comercio;
            auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
            aEscolher = {idsProdutos.first()};
            venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
            ASSERT_NE(venda, nullptr);
            tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
            ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
            escolheValor(venda->RxDBLookupCombo9, natureza);
            tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
            escolheValor(venda->cmbEmpresa, empresa);
            for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
                data->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(data, hoje);
                QTest::keyClick(data, Qt::Key_Tab);
            }
            platform::ui::Script::clearShown();
            tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
            ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
            id = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
            ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
            digita(venda->DBEdit16, QStringLiteral("8"));
            tecla(QApplication::focusWidget(), Qt::Key_F3);
            ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
            ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
            escolheValor(venda->cmbContaCobranca, idConta);
            escolheValor(venda->RxDBLookupCombo5, idPlano);
            escolheValor(venda->cmbFormaPagto, -2);
            platform::ui::Script::clearShown();
            tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            ASSERT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO = %1").arg(id)),
                      QStringLiteral("3"))
                << avisos().toStdString();
            platform::ui::Script::clearShown();
            tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
            ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(id)),
                      QStringLiteral("3"))
                << avisos().toStdString();
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
        }();
        return id;
    }

    // Each installment's boleto printed from "Movimentos Financeiros" (the
    // preview closed).
    void imprimeBoletos(int idVenda)
    {
        const QStringList titulos = segundaEstacao(QStringLiteral("select list(ID_FINANCEIRO) from (select ID_FINANCEIRO from MOV_FINANCEIRO"
                                                                  " where ID_NF_COMERCIO = %1 order by DT_VENCTO)")
                                                       .arg(idVenda))
                                        .split(QLatin1Char(','));
        ASSERT_EQ(titulos.size(), 3);
        QAction* movimentos = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Movimentos Financeiros"));
        ASSERT_NE(movimentos, nullptr);
        movimentos->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
        ASSERT_NE(financeiro, nullptr) << avisos().toStdString();
        for (const QString& t : titulos) {
            financeiro->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(t.trimmed()));
            QApplication::processEvents();
            ASSERT_EQ(financeiro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), t.trimmed().toInt());
            auto* boleto = financeiro->findChild<QPushButton*>(QStringLiteral("btnBoleto"));
            ASSERT_NE(boleto, nullptr);
            platform::ui::Script::clearShown();
            tecla(boleto, Qt::Key_Space);
            platform::ui::ReportPreview* previa = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                    previa = p;
            ASSERT_NE(previa, nullptr) << avisos().toStdString();
            delete previa;
            QApplication::processEvents();
        }
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The balance of the account as each screen shows it at the date.
    QString saldoNaTela(const char* classe, const QDate& dia)
    {
        QString saldo;
        [&] {
            QWidget* tela = abre(QString::fromLatin1(classe));
            ASSERT_NE(tela, nullptr) << classe;
            QApplication::processEvents();
            QTableView* grade = tela->findChild<QTableView*>(QStringLiteral("DBGrid1"));
            ASSERT_NE(grade, nullptr) << classe;
            if (auto* data = tela->findChild<QDateEdit*>(QStringLiteral("DateEdit1")))
                digitaData(data, dia);
            if (auto* data = tela->findChild<QDateEdit*>(QStringLiteral("dtReferencia")))
                digitaData(data, dia);
            // "Consulta Saldo" reads the balances again with its first button.
            if (auto* le = tela->findChild<QPushButton*>(QStringLiteral("BitBtn1")); le && le->isVisible())
                tecla(le, Qt::Key_Space);
            QApplication::processEvents();
            foto(tela, classe);
            const QAbstractItemModel* m = grade->model();
            ASSERT_NE(m, nullptr);
            QStringList linhas;
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList c;
                for (int k = 0; k < m->columnCount(); ++k)
                    c << m->index(r, k).data().toString();
                linhas << c.join(QLatin1Char('|'));
                // The first amount after the account's name: its current balance.
                const qsizetype nome = c.indexOf(QStringLiteral("BRADESCO COBRANCA"));
                for (qsizetype k = nome + 1; nome >= 0 && k < c.size() && saldo.isEmpty(); ++k)
                    if (c[k].contains(QLatin1Char(',')))
                        saldo = c[k];
            }
            EXPECT_FALSE(saldo.isEmpty()) << classe << ": " << linhas.join(QLatin1String(" // ")).toStdString();
            tela->close();
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
        }();
        return saldo;
    }
    // The remittance of the sale's three boletos on its screen, the bank's
    // return built from it by the bank's layout (the first settled with its
    // fee, a fee notice on the second, the third paid late with 1,00 of
    // interest), read on its screen with the account's movements; both
    // balance screens, and the same file again changing nothing. The sale's
    // number, what the bank pays for the first and the third, the balance.
    void remessaERetornoBradesco(int idVenda, const QString& documento, const QString& primeiro, const QString& terceiro,
                                 const QString& saldo)
    {
        // --- the remittance ---------------------------------------------------------------------
        auto* tela = abreTela<TfrmGerarArquivoCobrancaRegistrada>("TfrmGerarArquivoCobrancaRegistrada");
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        escolheValor(tela->lkConta, idConta);
        digita(tela->dtFim, shared::hoje().addDays(100).toString(QStringLiteral("dd/MM/yyyy")));
        platform::ui::Script::clearShown();
        responde(platform::ui::No);
        tecla(tela->bttGerarArquivo, Qt::Key_Space);
        const QStringList arquivos = QDir(pastaRemessa).entryList({QStringLiteral("*.REM")}, QDir::Files);
        ASSERT_EQ(arquivos.size(), 1) << avisos().toStdString();
        QStringList remessa;
        {
            QFile f(QDir(pastaRemessa).filePath(arquivos.first()));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            for (const QByteArray& l : f.readAll().split('\n'))
                if (!l.trimmed().isEmpty())
                    remessa << QString::fromLatin1(l).remove(QLatin1Char('\r'));
        }
        ASSERT_EQ(testsupport::retorno::detalhe::detalhes(remessa).size(), 3) << remessa.join(QLatin1Char('\n')).toStdString();
        tecla(tela->bttGerarArquivo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the bank's return: settled with its fee, a fee notice, paid late ------------------------
        const QDate pago = shared::hoje();
        const QDate credito = shared::hoje();
        using testsupport::retorno::Evento;
        const std::vector<Evento> eventos{
            Evento{0, QStringLiteral("06"), primeiro, QStringLiteral("0"), QStringLiteral("2.50"), pago, credito, {}},
            Evento{1, QStringLiteral("28"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1.00"), pago, credito, {}},
            Evento{2, QStringLiteral("06"), terceiro, QStringLiteral("1.00"), QStringLiteral("2.50"), pago, credito, {}},
        };
        const QString arquivoRetorno = QDir(pastaRetorno).filePath(QStringLiteral("BRADESCO.RET"));
        {
            QFile f(arquivoRetorno);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            for (const QString& l : testsupport::retorno::bradesco400(remessa, eventos, pago))
                f.write(l.toLatin1() + "\r\n");
        }
        // The return read on its screen, with the account's movements.
        const auto processaRetorno = [&] {
            QString texto;
            [&] {
                auto* retorno = abreTela<TfrmProcessarRetornoCobrancaRegistrada>("TfrmProcessarRetornoCobrancaRegistrada");
                ASSERT_NE(retorno, nullptr) << avisos().toStdString();
                escolheValor(retorno->lkContaCobranca, idConta);
                digita(retorno->fedtArquivoRetorno, arquivoRetorno);
                marca(retorno->ckbGerarMovContaCorrente);
                foto(retorno, "91-retorno-bradesco");
                platform::ui::Script::clearShown();
                responde(platform::ui::No);
                tecla(retorno->BitBtn2, Qt::Key_Space);
                texto = avisos();
                tecla(retorno->BitBtn2, Qt::Key_Escape);
                testsupport::liberaFechadas();
            }();
            return texto;
        };
        const QString ditos = processaRetorno();
        if (HasFatalFailure())
            return;
        // Every line applied, the fees told.
        EXPECT_TRUE(ditos.startsWith(QStringLiteral("Arquivo processado com sucesso: 3 ocorrência(s) registrada(s)."))) << ditos.toStdString();
        EXPECT_TRUE(ditos.contains(QStringLiteral("Tarifas do banco debitadas na conta corrente: 6,00."))) << ditos.toStdString();
        // The first settled at its value, the second still open after its fee
        // notice, the third paid late with its interest.
        const QString dia = pago.toString(Qt::ISODate);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(trim(NO_DOCUMENTO) || ':' || iif(DT_BAIXA is null, 'aberto', VL_BAIXA || ':'"
                                                " || (coalesce(VL_JUROS, 0) + coalesce(VL_MULTA, 0)) || ':' || DT_BAIXA), ' ') from (select *"
                                                " from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by DT_VENCTO)")
                                     .arg(idVenda))
                      .toStdString(),
                  QStringLiteral("%2/A:%3:0.00:%1 %2/B:aberto %2/C:%4:1.00:%1").arg(dia, documento, primeiro, terceiro).toStdString())
            << ditos.toStdString();
        // The account: each credit and each fee under its motive.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(m.VL_MOVIMENTO || '@' || m.ID_TP_MOV_CONTA || '@' || trim(t.DS_MOTIVO_CONTA), ' ')"
                                                " from (select * from MOV_CONTA where ID_CONTA = %1 order by ID_MOV_CONTA) m"
                                                " join TAB_MOTIVO_CONTA t on t.ID_MOTIVO_CONTA = m.ID_MOTIVO_CONTA")
                                     .arg(idConta))
                      .toStdString(),
                  QStringLiteral("%1@2@RECEBIMENTO 2.50@1@TARIFA BANCARIA 1.00@1@TARIFA BANCARIA %2@2@RECEBIMENTO 2.50@1@TARIFA BANCARIA")
                      .arg(primeiro, terceiro)
                      .toStdString());
        // Both balance screens: the first and the third less the fees of 6,00.
        const QString consulta = saldoNaTela("TfrmConsultaSaldoContasCorrentes", shared::hoje());
        const QString pesquisa = saldoNaTela("TfrmPesquisaSaldoContaCorrente", shared::hoje());
        EXPECT_EQ(consulta, saldo);
        EXPECT_EQ(pesquisa, consulta);

        // The same file again changes nothing, and says so.
        const QString titulos = segundaEstacao(QStringLiteral("select list(ID_FINANCEIRO || ':' || coalesce(VL_BAIXA, 0) || ':'"
                                                              " || coalesce(cast(DT_BAIXA as varchar(10)), '-'), ' ') from (select * from"
                                                              " MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by ID_FINANCEIRO)")
                                                   .arg(idVenda));
        const QString movimentos = segundaEstacao(QStringLiteral("select count(*) || ' ' || sum(VL_MOVIMENTO) from MOV_CONTA where ID_CONTA = %1")
                                                      .arg(idConta));
        const QString denovo = processaRetorno();
        EXPECT_TRUE(denovo.startsWith(QStringLiteral("Este arquivo já havia sido processado por inteiro"))) << denovo.toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ID_FINANCEIRO || ':' || coalesce(VL_BAIXA, 0) || ':'"
                                                " || coalesce(cast(DT_BAIXA as varchar(10)), '-'), ' ') from (select * from"
                                                " MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by ID_FINANCEIRO)")
                                     .arg(idVenda)),
                  titulos);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) || ' ' || sum(VL_MOVIMENTO) from MOV_CONTA where ID_CONTA = %1").arg(idConta)),
                  movimentos);
        EXPECT_EQ(saldoNaTela("TfrmConsultaSaldoContasCorrentes", shared::hoje()), saldo);
    }
};

TEST_F(CobrancaBradescoTela, ThreeBoletosOnBradescoRemittedAndSettledByTheBanksReturnThroughTheScreens)
{
    ASSERT_EQ(mw->codusuario, usuario());
    clienteContribuinte_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    registrosDoPrazo();
    if (HasFatalFailure())
        return;
    planoTresParcelas();
    if (HasFatalFailure())
        return;
    contaBradesco();
    if (HasFatalFailure())
        return;
    tipoComParcelas();
    if (HasFatalFailure())
        return;
    const int idVenda = vendaTresBoletos();
    if (HasFatalFailure())
        return;
    imprimeBoletos(idVenda);
    if (HasFatalFailure())
        return;

    remessaERetornoBradesco(idVenda, QStringLiteral("2"), QStringLiteral("33.34"), QStringLiteral("34.33"), QStringLiteral("61,67"));
}

// The month of a firm of the normal regime in Belo Horizonte (MG) selling to
// a company of São Paulo, through the screens alone on a new database: the
// company typed with its MG address and state registration, the client in
// SP, a product with its IPI of 5 %, the interstate ICMS of 12 %, PIS and
// COFINS of 0,65 % and 3 %, an IBS/CBS rule typed in the rules register;
// ten sold at R$ 100,00 in three boletos on Bradesco, calculated, its NF-e
// requested and read by the schema and the reform's rules' reader; then the
// boletos printed, remitted and settled by the bank's return.
class MesMineiraTela : public CobrancaBradescoTela {
protected:
    QString nomePasta() const override { return QStringLiteral("mes-mineira"); }

    // The month is December 2026, whatever day the suite runs: the
    // program's clock starts on the 29th at 10:00 in Brasília and runs.
    void SetUp() override
    {
        auto desde = std::make_shared<QElapsedTimer>();
        desde->start();
        shared::setRelogio([desde] {
            return QDateTime(QDate(2026, 12, 29), QTime(13, 0), QTimeZone::utc()).addMSecs(desde->elapsed()).toLocalTime();
        });
        CobrancaBradescoTela::SetUp();
    }
    void TearDown() override
    {
        CobrancaBradescoTela::TearDown();
        testsupport::instalaRelogioDoAmbiente();
    }

    // The registers the interstate NF-e reads, typed into their screens,
    // and the sale of ten, calculated and printed: its id, and the name of
    // its request in `pedido`.
    int vendaInterestadual(QString* pedido)
    {
        int id = 0;
        [&] {
            // --- the ICMS of the sales to SP: 12 % --------------------------------------------
            auto* grupos = abreTela<TfrmTabelaGrupoICMS>("TfrmTabelaGrupoICMS");
            ASSERT_NE(grupos, nullptr) << avisos().toStdString();
            auto* nomeGrupo = grupos->findChild<QLineEdit*>(QStringLiteral("DS_GRUPO_ICMS"));
            ASSERT_NE(nomeGrupo, nullptr);
            tecla(nomeGrupo, Qt::Key_F2);
            digita(nomeGrupo, QStringLiteral("MERCADORIAS"));
            platform::ui::Script::clearShown();
            tecla(nomeGrupo, Qt::Key_F3);
            ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
            const int grupoIcms = grupos->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_GRUPO_ICMS")).asInteger();
            tecla(nomeGrupo, Qt::Key_Escape);
            testsupport::liberaFechadas();

            auto* regras = abreTela<TfrmTabelaRegrasICMS>("TfrmTabelaRegrasICMS");
            ASSERT_NE(regras, nullptr) << avisos().toStdString();
            auto* nomeRegra = regras->findChild<QLineEdit*>(QStringLiteral("DS_REGRA_ICMS"));
            ASSERT_NE(nomeRegra, nullptr);
            tecla(nomeRegra, Qt::Key_F2);
            digita(nomeRegra, QStringLiteral("INTERESTADUAL 12"));
            escolheTexto(regras->lkTributacao, QStringLiteral("00 - Tributada integralmente"));
            for (const auto& [coluna, valor] : {std::pair{"PO_ALIQ_ICMS", "12"}, std::pair{"PO_REDUCAO_BC_ICMS", "0"}}) {
                auto* ed = regras->findChild<QLineEdit*>(QLatin1String(coluna));
                ASSERT_NE(ed, nullptr) << coluna;
                mostraPagina(ed);
                digita(ed, QString::fromLatin1(valor));
            }
            mostraPagina(nomeRegra);
            platform::ui::Script::clearShown();
            tecla(nomeRegra, Qt::Key_F3);
            ASSERT_EQ(regras->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
            const int regraIcms = regras->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_REGRA_ICMS")).asInteger();
            tecla(nomeRegra, Qt::Key_Escape);
            testsupport::liberaFechadas();

            auto* aplicacoes = abreTela<TfrmTabelaRegrasGrupoICMS>("TfrmTabelaRegrasGrupoICMS");
            ASSERT_NE(aplicacoes, nullptr) << avisos().toStdString();
            tecla(aplicacoes->lkGrupo, Qt::Key_F2);
            escolheValor(aplicacoes->lkGrupo, grupoIcms);
            escolheValor(aplicacoes->lkRegra, regraIcms);
            digita(aplicacoes->findChild<QLineEdit*>(QStringLiteral("CD_SG_ESTADO")), QStringLiteral("SP;"));
            platform::ui::Script::clearShown();
            tecla(aplicacoes->lkGrupo, Qt::Key_F3);
            ASSERT_EQ(aplicacoes->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
            tecla(aplicacoes->lkGrupo, Qt::Key_Escape);
            testsupport::liberaFechadas();

            // --- the IBS/CBS rule of every product: CBS 8,8 %, IBS 0,05 % + 0,05 % ------------
            auto* ibs = abreTela<TfrmTabelaRegrasGrupoIBSeCBS>("TfrmTabelaRegrasGrupoIBSeCBS");
            ASSERT_NE(ibs, nullptr) << avisos().toStdString();
            auto* regra = ibs->dsPadrao->dataSet();
            tecla(ibs->lkClassificacao, Qt::Key_F2);
            ASSERT_EQ(regra->state(), DataSetState::Insert) << avisos().toStdString();
            escolheTexto(ibs->lkClassificacao, ibs->lkClassificacao->itemText(
                                                   ibs->lkClassificacao->findText(QStringLiteral("000001"), Qt::MatchStartsWith)));
            for (const auto& [coluna, valor] : {std::pair{"PO_ALIQUOTA_IBS_UF", "0,05"}, std::pair{"PO_ALIQUOTA_IBS_MUN", "0,05"},
                                                std::pair{"PO_ALIQUOTA_CBS", "8,8"}}) {
                auto* ed = ibs->findChild<QLineEdit*>(QLatin1String(coluna));
                ASSERT_NE(ed, nullptr) << coluna;
                digita(ed, QString::fromLatin1(valor));
            }
            foto(ibs, "100-regra-ibs-cbs");
            platform::ui::Script::clearShown();
            tecla(ibs->lkClassificacao, Qt::Key_F3);
            ASSERT_EQ(regra->state(), DataSetState::Browse) << avisos().toStdString();
            EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_CLASS_TRIB_IBS_CBS || ' ' || PO_ALIQUOTA_IBS_UF || ' ' || PO_ALIQUOTA_IBS_MUN"
                                                    " || ' ' || PO_ALIQUOTA_CBS from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = %1")
                                         .arg(regra->fieldByName(QStringLiteral("ID_REGRA_IBS_CBS")).asInteger())),
                      QStringLiteral("1 0.0500 0.0500 8.8000"));
            tecla(ibs->lkClassificacao, Qt::Key_Escape);
            testsupport::liberaFechadas();

            // --- the product: NCM, IPI 5 %, PIS 0,65 % and COFINS 3 %, R$ 100,00 ---------------
            auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
            ASSERT_NE(produtos, nullptr);
            auto* produto = produtos->dsPadrao->dataSet();
            tecla(produtos->DBEdit1, Qt::Key_F2);
            digita(produtos->DBEdit2, QStringLiteral("P1"));
            digita(produtos->edtNome, QStringLiteral("Parafuso"));
            if (auto* unidade = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_UNIDADE"))))
                digita(unidade, QStringLiteral("UN"));
            platform::ui::Script::clearShown();
            tecla(produtos->edtNome, Qt::Key_F3);
            ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
            const int parafuso = produto->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
            auto* grupoProduto = qobject_cast<QComboBox*>(produtos->editor(QStringLiteral("ID_GRUPO_ICMS")));
            ASSERT_NE(grupoProduto, nullptr);
            mostraPagina(grupoProduto);
            tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoInformacoesGerais")), Qt::Key_Space);
            escolheValor(grupoProduto, grupoIcms);
            escolheValor(qobject_cast<QComboBox*>(produtos->editor(QStringLiteral("ID_ORIGEM_MERC"))), 0);
            auto* ncm = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_CODIGO_IPI")));
            ASSERT_NE(ncm, nullptr);
            ncm->setFocus();
            QTest::keyClicks(ncm, QStringLiteral("73181500"));
            QTest::keyClick(ncm, Qt::Key_Tab);
            // The legal framework of the IPI stays empty: the register takes
            // none for a taxed exit (CST 50).
            for (const auto& [coluna, valor] : {std::pair{"CD_CST_IPI_SAI", "50"}, std::pair{"PO_ALIQUOTA_IPI", "5"}}) {
                auto* ed = qobject_cast<QLineEdit*>(produtos->editor(QLatin1String(coluna)));
                ASSERT_NE(ed, nullptr) << coluna;
                digita(ed, QString::fromLatin1(valor));
            }
            foto(produtos, "101-produto-ipi");
            auto* cstPis = produtos->editor(QStringLiteral("CD_CST_PIS_SAI"));
            ASSERT_NE(cstPis, nullptr);
            mostraPagina(cstPis);
            tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoPisCofins")), Qt::Key_Space);
            for (const auto& [coluna, valor] : {std::pair{"CD_CST_PIS_SAI", "01"}, std::pair{"PO_PIS_SAI", "0,65"},
                                                std::pair{"CD_CST_COFINS_SAI", "01"}, std::pair{"PO_COFINS_SAI", "3"}}) {
                auto* ed = qobject_cast<QLineEdit*>(produtos->editor(QLatin1String(coluna)));
                ASSERT_NE(ed, nullptr) << coluna;
                digita(ed, QString::fromLatin1(valor));
            }
            foto(produtos, "102-produto-pis-cofins");
            // A legal framework typed for the taxed exit is refused on the way
            // out of the page, naming the field and the tab where it is typed;
            // emptied, the page saves.
            auto* enquadramento = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("CD_ENQUADRAMENTO_IPI")));
            ASSERT_NE(enquadramento, nullptr);
            mostraPagina(enquadramento);
            tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoInformacoesGerais")), Qt::Key_Space);
            digita(enquadramento, QStringLiteral("123"));
            platform::ui::Script::clearShown();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::AltModifier);
            QApplication::processEvents();
            EXPECT_TRUE(avisos().contains(QStringLiteral("Para IPI com este CST o Código de Enquadramento não deve ser informado: campo"
                                                         " \"Código de Enquadramento Legal do IPI\", na aba 3 (Tributação) /"
                                                         " \"3A. Informações Gerais\".")))
                << avisos().toStdString();
            EXPECT_NE(produto->state(), DataSetState::Browse);
            mostraPagina(enquadramento);
            enquadramento->setFocus();
            QTest::keyClick(enquadramento, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(enquadramento, Qt::Key_Backspace);
            QTest::keyClick(enquadramento, Qt::Key_Tab);
            QApplication::processEvents();
            platform::ui::Script::clearShown();
            auto* preco = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("VL_VENDA")));
            mostraPagina(preco);
            tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")), Qt::Key_Space);
            digita(preco, QStringLiteral("100"));
            mostraPagina(produtos->edtNome);
            ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
            EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_CODIGO_IPI || ' ' || CD_CST_IPI_SAI || ' ' || PO_ALIQUOTA_IPI || ' '"
                                                    " || CD_CST_PIS_SAI || ' ' || PO_PIS_SAI || ' '"
                                                    " || CD_CST_COFINS_SAI || ' ' || PO_COFINS_SAI || ' ' || VL_VENDA from CAD_PRODUTO"
                                                    " where ID_PRODUTO = %1")
                                         .arg(parafuso))
                          .toStdString(),
                      "73181500 50 5.00 01 0.6500 01 3.0000 100.0000");
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();

            // --- the interstate sale's type, NF-e with every tax, its installments ----------------
            auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
            ASSERT_NE(tipos, nullptr);
            auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
            tecla(tipos->edtNome, Qt::Key_F2);
            ASSERT_EQ(tipo->state(), DataSetState::Insert) << avisos().toStdString();
            digita(tipos->edtNome, QStringLiteral("VENDA INTERESTADUAL"));
            digita(tipos->edtCodigo, QStringLiteral("6102"));
            escolheValor(tipos->cmbMovEstoque, 2);
            marca(qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_COMERCIAL"))));
            mostraPagina(tipos->chkNotaEmpresa);
            marca(tipos->chkNotaEmpresa);
            marca(tipos->chkImprimeNota);
            escolheTexto(qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC"))),
                         QStringLiteral("NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)"));
            digita(tipos->edtSerie, QStringLiteral("1"));
            for (const auto& [coluna, valor] : {std::pair{"ID_MODELO_DOC_FISCAL", 55}, std::pair{"ID_FINALIDADE_NFE", -264},
                                                std::pair{"ID_INDIC_PRES_COMPRADOR", -287}}) {
                auto* lista = qobject_cast<QComboBox*>(tipos->campo(QLatin1String(coluna)));
                ASSERT_NE(lista, nullptr) << coluna;
                mostraPagina(lista);
                escolheValor(lista, valor);
            }
            auto* cfop = qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("CD_CFOP")));
            ASSERT_NE(cfop, nullptr);
            mostraPagina(cfop);
            digita(cfop, QStringLiteral("6102"));
            digita(qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("NM_CFOP"))), QStringLiteral("Venda de mercadoria"));
            for (const char* coluna : {"ST_TRIB_ICMS", "ST_TRIB_IPI", "ST_TRIB_PIS", "ST_TRIB_COFINS", "ST_TRIB_IBS_CBS",
                                       "ST_CALCULAR_IMPOSTOS", "ST_FINANCEIRO"}) {
                auto* caixa = qobject_cast<QCheckBox*>(tipos->campo(QLatin1String(coluna)));
                ASSERT_NE(caixa, nullptr) << coluna;
                mostraPagina(caixa);
                marca(caixa);
                ASSERT_TRUE(caixa->isChecked()) << coluna << " " << avisos().toStdString();
            }
            auto* motivo = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MOTIVO_FINANC")));
            mostraPagina(motivo);
            escolheValor(motivo, idMotivo);
            auto* tipoPreco = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_PRECO")));
            mostraPagina(tipoPreco);
            escolheValor(tipoPreco, 6);
            auto* frete = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_FRETE")));
            ASSERT_NE(frete, nullptr);
            mostraPagina(frete);
            escolheTexto(frete, QStringLiteral("9 - SEM OCORRÊNCIA DE TRANSPORTE"));
            foto(tipos, "103-tipo-interestadual");
            mostraPagina(tipos->edtNome);
            platform::ui::Script::clearShown();
            tecla(tipos->edtNome, Qt::Key_F3);
            ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
            const int tipoNFe = tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();

            auto* numeracao = abreTela<TfrmNumDocumento>("TfrmNumDocumento");
            ASSERT_NE(numeracao, nullptr);
            tecla(numeracao->lkEmpresa, Qt::Key_F2);
            escolheValor(numeracao->lkEmpresa, empresa);
            escolheTexto(numeracao->lkModeloDoc, QStringLiteral("NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)"));
            digita(numeracao->edtSerie, QStringLiteral("1"));
            digita(numeracao->edtProximoNumero, QStringLiteral("1"));
            platform::ui::Script::clearShown();
            tecla(numeracao->edtProximoNumero, Qt::Key_F3);
            ASSERT_EQ(numeracao->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
            parametrosNFe();
            if (HasFatalFailure())
                return;
            const QString envio = QDir(pasta).filePath(QStringLiteral("nfe/11444777000161/Envio"));

            // --- the sale: ten at R$ 100,00, three boletos on Bradesco ------------------------------
            hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
            aEscolher = {parafuso};
            venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
            ASSERT_NE(venda, nullptr);
            auto& nf = dmProdutos->IBQ_NF_Comercio;
            auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
            tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
            ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
            escolheValor(venda->RxDBLookupCombo9, tipoNFe);
            tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
            ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), cliente) << avisos().toStdString();
            escolheValor(venda->cmbEmpresa, empresa);
            for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
                data->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(data, hoje);
                QTest::keyClick(data, Qt::Key_Tab);
            }
            platform::ui::Script::clearShown();
            tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
            ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
            id = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
            ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
            digita(venda->DBEdit16, QStringLiteral("10"));
            tecla(QApplication::focusWidget(), Qt::Key_F3);
            ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
            ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
            escolheValor(venda->cmbContaCobranca, idConta);
            escolheValor(venda->RxDBLookupCombo5, idPlano);
            escolheValor(venda->cmbFormaPagto, -2);
            foto(venda, "104-venda-interestadual");
            platform::ui::Script::clearShown();
            tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            foto(venda, "105-venda-calculada");
            // The products, the IPI beside them, the ICMS of 12 % and the note's total.
            ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_PRODUTOS || ' ' || VL_IPI || ' ' || VL_ICMS || ' '"
                                                    " || VL_TOTAL_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                         .arg(id))
                          .toStdString(),
                      "2 1000.00 50.00 120.00 1050.00")
                << avisos().toStdString();
            EXPECT_EQ(segundaEstacao(QStringLiteral("select list(VL_DOCUMENTO, ' ') from (select * from MOV_FINANCEIRO"
                                                    " where ID_NF_COMERCIO = %1 order by DT_VENCTO)")
                                         .arg(id)),
                      QStringLiteral("350.00 350.00 350.00"))
                << avisos().toStdString();
            // Imprimir numbers the NF-e and writes its request into "Envio".
            platform::ui::Script::queueDialog([](QDialog& d) {
                d.reject();
                return int(QDialog::Rejected);
            });
            platform::ui::Script::clearShown();
            responde(platform::ui::Yes);  // issued in the test environment
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
            foto(venda, "106-nfe-solicitada");
            EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0) << avisos().toStdString();
            const QStringList pedidos = QDir(envio).entryList({QStringLiteral("*-nfe.xml")}, QDir::Files);
            ASSERT_EQ(pedidos.size(), 1) << pedidos.join(QLatin1Char(' ')).toStdString() << "\n" << avisos().toStdString();
            *pedido = QDir(envio).filePath(pedidos.first());
            saiDoPendente();
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
        }();
        return id;
    }
};

TEST_F(MesMineiraTela, TheMonthOfARegimeNormalSellerInMinasGeraisToACompanyInSaoPauloThroughTheScreens)
{
    ASSERT_EQ(mw->codusuario, usuario());
    clienteContribuinte_ = true;
    clienteRevendedor_ = true;
    empresaMineira_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    registrosDoPrazo();
    if (HasFatalFailure())
        return;
    planoTresParcelas();
    if (HasFatalFailure())
        return;
    contaBradesco();
    if (HasFatalFailure())
        return;
    QString arquivo;
    const int idVenda = vendaInterestadual(&arquivo);
    if (HasFatalFailure())
        return;

    // --- the NF-e request: the schema, the reform's rules and its values ------------------------
    QFile pedido(arquivo);
    ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
    const QByteArray xml = pedido.readAll();
    const QString esquemas = testsupport::esquemasSemAssinatura(QStringLiteral("nfe-v4_0"), QDir(pasta).filePath(QStringLiteral("xsd")));
    if (const auto erro = testsupport::validaEsquema(arquivo, esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/nfe_v4.00.xsd")))
        EXPECT_EQ(erro->toStdString(), "");
    EXPECT_EQ(conferencia::confereNFeRTC(xml).join(QLatin1Char('\n')).toStdString(), "");
    // From MG to a contributor of SP: an interstate operation, the firm of the normal regime.
    for (const char* esperado : {"<idDest>2</idDest>", "<CFOP>6102</CFOP>", "<CRT>3</CRT>", "<indIEDest>1</indIEDest>",
                                 "<UF>MG</UF>", "<UF>SP</UF>", "<IE>0623079040081</IE>", "<pICMS>12.00</pICMS>",
                                 "<vICMS>120.00</vICMS>", "<vIPI>50.00</vIPI>", "<vPIS>6.50</vPIS>", "<vCOFINS>30.00</vCOFINS>",
                                 "<vBC>843.50</vBC>", "<vIBSUF>0.42</vIBSUF>", "<vCBS>74.23</vCBS>", "<vItem>1050.00</vItem>", "<vNF>1050.00</vNF>", "<vNFTot>1050.00</vNFTot>"})
        EXPECT_TRUE(xml.contains(esperado)) << esperado;
    if (HasFailure())
        std::printf("%s\n", xml.constData());

    // --- its boletos on Bradesco: printed, remitted, settled by the bank's return ---------------
    imprimeBoletos(idVenda);
    if (HasFatalFailure())
        return;
    remessaERetornoBradesco(idVenda, QStringLiteral("1"), QStringLiteral("350.00"), QStringLiteral("351.00"), QStringLiteral("695,00"));
}

TEST_F(PrimeiraVendaTela, TheFirstSaleOfANewFirmByKeyboardOnly)
{
    // The first password and the program's start-up came with the suite:
    // the administrator works in the main window.
    ASSERT_EQ(mw->codusuario, usuario());

    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;

    // --- a sale in installments by boleto ------------------------------------------------
    // The registers it reads beyond the first sale's: the receivables
    // motive the operation type now moves, a 30/60 payment plan and the
    // bank account that issues the boletos.
    registrosDoPrazoGravados();
    vendaAPrazo();
    if (HasFatalFailure())
        return;

    // --- every menu entry again, now that the registers hold a row --------------------
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    pendentes_.reset();
    const telas::PercursoMenu r = percorreMenu();
    std::printf("entries opened with saved rows: %lld\n", qlonglong(r.abertas.size()));
    for (const QString& e : r.abertas)
        std::printf("  %s\n", qPrintable(e));
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();
}

}  // namespace
