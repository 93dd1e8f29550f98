// The operation form on a document of 300 lines, with 500 and with 50,000
// products in the register: the form opened on the document as the menu
// opens it and its page of products shown (the line's product list and the
// lines grid, drawn), then the lines grid scrolled from top to bottom and
// back three times (each time drawn), then the current line walked down
// every line by keyboard. Prints, per size, each one's time and the
// statements it sent: with 50,000 products each should stay as it is with
// 500 (the product list reads a page of the register, the grid's codes come
// with the lines).
//
// The smallest run (ERP_BENCH_MINIMO=1) has 5 and 500 products and 30 lines.
#include "BenchDatabase.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmNotaFiscal.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/forms/SharedForms.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMap>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cstdio>

namespace {

using namespace platform::db;
using bench::executa;

const int kLinhas = bench::tamanho(300, 10, 30);
constexpr int kDocumento = 500;
constexpr int kUsuario = 7;

// The register of `produtos` products, two people, a sale type the user
// reaches and the document of kLinhas lines, each of another product.
QString banco(int produtos)
{
    Database db;
    const QString path = bench::criaBancoBench(db, QStringLiteral("erp-bench-tela-operacao-%1.fdb").arg(produtos));
    Transaction tr(&db);
    Query q(&db, &tr);
    for (const char* sql : {
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO)"
             " values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO)"
             " values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO,"
             " VL_MULTIPLICADOR_PRECO) values (40, 'V', 'Venda', 2, 6, 1)",
             "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 40)",
             "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
             " DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (500, 1, 40, 2, 1, '2025-03-10', 2)",
         })
        executa(q, QString::fromLatin1(sql));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF,"
                              " DS_UNIDADE, VL_VENDA) values (:i, 'P' || :i, 'F' || :i, 'Produto ' || lpad(:i, 6, '0'),"
                              " 'PRODUTO ' || :i, 'UN', 10); i = i + 1; end end")
                   .arg(produtos));
    executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                              " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                              " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (:i, %2, mod(:i * 37, %3) + 1,"
                              " 'ITEM', :i, 1, 10, 10, 0); i = i + 1; end end")
                   .arg(kLinhas)
                   .arg(kDocumento)
                   .arg(produtos));
    tr.commit();
    db.disconnect();
    return path;
}

struct Medida {
    double ms = 0;
    long long comandos = 0;
};

template <typename F>
Medida mede(F&& f)
{
    QElapsedTimer t;
    t.start();
    const long long antes = platform::db::statementsSent();
    f();
    return {t.nsecsElapsed() / 1e6, platform::db::statementsSent() - antes};
}

// One size: the form opened on the document's products, the grid scrolled,
// the lines walked. False when the form could not be reached.
bool rodada(int produtos)
{
    const QString path = banco(produtos);
    const QString pasta = QDir::tempPath() + QStringLiteral("/erp-bench-tela-operacao");
    QDir().mkpath(pasta);
    shared::setLogUserSource([] { return kUsuario; });
    // The data modules declare their fields on a connected database.
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(path);
    c.IBDezeridi.connect();
    dmProdutos = new TdmProdutos;
    dmNotaFiscal = new TdmNotaFiscal;
    commercial::InstalaRegrasOperacao(*dmProdutos);
    bool ok = false;
    {
        TfrmMenuPrincipal mw;
        mw.grupousuario = -1;
        mw.resize(1366, 768);
        testsupport::mostraJanelaPrincipal(mw, path, pasta);
        mw.codusuario = kUsuario;
        TfrmNFComercio* tela = nullptr;
        const Medida abrir = mede([&] {
            mw.ProcuraRegistro = QStringLiteral("id_nf_comercio,%1").arg(kDocumento);
            tela = qobject_cast<TfrmNFComercio*>(mw.AbreTelaRegistrada(QStringLiteral("TfrmNFComercio")));
            if (!tela)
                return;
            QApplication::processEvents();
            QTest::keyClick(tela->pc, Qt::Key_2, Qt::AltModifier);
            QApplication::processEvents();
            tela->RxDBGrid1->viewport()->repaint();
        });
        if (tela && tela->pc->currentIndex() == 1 && tela->RxDBGrid1->model()->rowCount() == kLinhas) {
            QTableView* grade = tela->RxDBGrid1;
            const Medida rolar = mede([&] {
                for (int vez = 0; vez < 3; ++vez) {
                    for (int v = 0; v <= grade->verticalScrollBar()->maximum(); v += grade->verticalScrollBar()->pageStep()) {
                        grade->verticalScrollBar()->setValue(v);
                        grade->viewport()->repaint();
                    }
                    grade->scrollToTop();
                    grade->viewport()->repaint();
                }
            });
            grade->setFocus();
            platform::db::PlanRecorder planos;
            const Medida percorrer = mede([&] {
                for (int i = 1; i < kLinhas; ++i) {
                    QTest::keyClick(grade, Qt::Key_Down);
                    grade->viewport()->repaint();
                }
                QApplication::processEvents();
            });
            std::printf("%6d products, %d lines: opened on its products in %8.1f ms (%lld statements, list of %d);"
                        " grid scrolled 3 times in %8.1f ms (%lld statements); lines walked in %8.1f ms"
                        " (%lld statements)\n",
                        produtos, kLinhas, abrir.ms, abrir.comandos, tela->RxDBLookupCombo11->count(), rolar.ms,
                        rolar.comandos, percorrer.ms, percorrer.comandos);
            // The statements the walk prepared, each with its plan.
            QMap<QString, int> vezes;
            QMap<QString, QString> plano;
            for (const auto& st : planos.statements()) {
                ++vezes[st.sql.simplified()];
                plano[st.sql.simplified()] = st.plan.simplified();
            }
            for (auto it = vezes.cbegin(); it != vezes.cend(); ++it)
                std::printf("  walk prepared %dx: %s\n        %s\n", it.value(), qPrintable(it.key().left(160)),
                            qPrintable(plano.value(it.key()).left(160)));
            ok = dmProdutos->IBQ_NF_Comercio_Item.currentRow() == kLinhas - 1;
            if (!ok)
                std::fprintf(stderr, "the walk stopped at line %d\n", dmProdutos->IBQ_NF_Comercio_Item.currentRow() + 1);
        } else {
            std::fprintf(stderr, "the form did not show the document's %d lines\n", kLinhas);
        }
        if (tela)
            tela->close();
        QApplication::processEvents();
        testsupport::liberaFechadas();
    }
    testsupport::liberaFechadas();
    delete dmProdutos;
    dmProdutos = nullptr;
    delete dmNotaFiscal;
    dmNotaFiscal = nullptr;
    if (c.IBTransaction.active())
        c.IBTransaction.rollback();
    c.IBDezeridi.disconnect();
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setProgramFolder(QDir::tempPath());
    shared::forms::installSharedForms();
    // Nothing waits on a message: a question gets the script's default.
    platform::ui::Script::install();
    platform::ui::Script::setUnexpectedHandler(
        [](const QString& what) { std::fprintf(stderr, "unexpected: %s\n", qPrintable(what)); });
    platform::setPendingStepHandler([](const QString&) {});
    commercial::InstalaGanchosProdutos();
    commercial::forms::installCommercialForms();
    bool ok = true;
    for (const int produtos : {bench::tamanho(500), bench::tamanho(50000)})
        ok = rodada(produtos) && ok;
    return ok ? 0 : 1;
}
