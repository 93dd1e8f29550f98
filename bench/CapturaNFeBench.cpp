// The NF-e capture on the embedded engine, or with "--servidor" on the
// local server (ERP_TEST_SERVER_DIR and ISC_PASSWORD, as scripts/test sets):
// 200 supplier files of 20 items and one of 990, keys varied from a
// template, every rule and product known. Prints files per second, the
// time per item and the statements per item; each document commits once.
// Target: 200 files in under 60 s embedded, statements per item flat with
// the file's size.
#include "BenchDatabase.h"
#include "exchange/UnCapturaNFe.h"
#include "exchange/UnItensCapturaNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::db;

namespace {

// These two numbers appear both in the XML and in the rows preenche inserts. The company, the
// supplier and the conversion rules are tied to the files through them, so each must be the same
// on both sides.
const char* const kNossa = "11222333000181";
const char* const kFornecedor = "11444777000161";

// Answers each question by aborting, so a run never waits for a person. The conversion rules from
// preenche are there so that the nature and the CFOP need no question.
struct SemPerguntas : exchange::DecisoesImportacao {
    exchange::Resposta<int> naturezaOperacao(const exchange::PedidoNatureza&) override { return exchange::Resposta<int>::aborta(); }
    exchange::Resposta<QString> cfop(const exchange::PedidoCfop&) override { return exchange::Resposta<QString>::aborta(); }
    exchange::Resposta<int> destinatario(const exchange::PedidoDestinatario&) override { return exchange::Resposta<int>::aborta(); }
};

// Builds the 44-digit access key: 6 digits of state, year and month, 14 of the supplier's CNPJ, 5
// of model and series, 9 of the number, 9 fixed ones and the check digit. Number 7 becomes
// 000000007. Only the number varies, so different numbers up to nine digits give different keys.
QString chave(int numero)
{
    QString k = QStringLiteral("412503") + QLatin1String(kFornecedor) + QStringLiteral("55001")
                + QString::number(numero).rightJustified(9, QLatin1Char('0')) + QStringLiteral("112345678");
    // The check digit is worked out over the 43 digits before it, so it has to come last.
    return k + QString::number(CalcularDigitoChaveAcesso(k));
}

// Builds one authorised NF-e (cStat 100) with its protocol. The key goes into both the Id and
// chNFe, and its state, month, model, series and number repeat what the ide block says.
QByteArray documento(int numero, int itens)
{
    const QString k = chave(numero);
    QString dets;
    // Item i carries the supplier code Ci, which preenche registers for i up to 990. A larger file
    // would hold codes with no product behind them.
    for (int i = 1; i <= itens; ++i)
        dets += QStringLiteral("<det nItem=\"%1\"><prod><cProd>C%1</cProd><cEAN>SEM GTIN</cEAN><xProd>ITEM %1</xProd><NCM>84713012</NCM>"
                               "<CFOP>6102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.0000000000</vUnCom><vProd>10.00</vProd>"
                               "<cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib><vUnTrib>10.0000000000</vUnTrib>"
                               "<indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
                               "<vBC>10.00</vBC><pICMS>12.00</pICMS><vICMS>1.20</vICMS></ICMS00></ICMS><PIS><PISNT><CST>07</CST>"
                               "</PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto></det>")
                    .arg(i);
    // Each item is worth 10.00, so the total follows from the count: 20 items give 200.00.
    const QString total = QString::number(itens * 10) + QStringLiteral(".00");
    // The markers are filled from the lowest up: the key takes both %1 and the number %2. The last
    // arg fills %3 to %6 in one pass, so the long item text is not searched again for markers.
    const QString xml =
        QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe%1\">"
                       "<ide><cUF>41</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>%2</nNF>"
                       "<dhEmi>2025-03-10T14:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>2</idDest></ide>"
                       "<emit><CNPJ>%3</CNPJ><xNome>Fornecedor</xNome><enderEmit><xLgr>Rua</xLgr><nro>1</nro><xBairro>C</xBairro>"
                       "<cMun>4106902</cMun><xMun>Curitiba</xMun><UF>PR</UF></enderEmit><IE>1</IE><CRT>3</CRT></emit>"
                       "<dest><CNPJ>%4</CNPJ><xNome>Nossa</xNome></dest>%5<total><ICMSTot><vProd>%6</vProd><vNF>%6</vNF></ICMSTot></total>"
                       "<transp><modFrete>9</modFrete></transp></infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>%1</chNFe>"
                       "<nProt>1</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>")
            .arg(k)
            .arg(numero)
            .arg(QLatin1String(kFornecedor), QLatin1String(kNossa), dets, total);
    return xml.toUtf8();
}

// The company, the supplier, the rules and 990 products with the
// supplier's codes, on the database given (connected).
void preenche(Database& db)
{
    Transaction tr(&db);
    Query q(&db, &tr);
    // The supplier is person 2, and the product codes name 2 as their owner. Code C1 leads to
    // product 1001 and C990 to product 1990. The rules turn the supplier's VENDA into operation 10
    // and its CFOP 6102 into 2102.
    for (const QString& sql : QStringList{
             QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (1, '1', 'Nossa', '%1', 'S')")
                 .arg(QLatin1String(kNossa)),
             QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF) values (2, '2', 'Fornecedor', '%1')")
                 .arg(QLatin1String(kFornecedor)),
             QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, "
                            "ST_ATIVA) values (10, 1, 'CP', 'COMPRA', '2102', 'S')"),
             QStringLiteral("insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
                            "(1, '%1', 'VENDA', 10)")
                 .arg(QLatin1String(kFornecedor)),
             QStringLiteral("insert into TAB_CONVERTE_CFOP (ID_CONVERTE_CFOP, NO_CNPJ_CPF, CD_CFOP, CD_NOSSO_CFOP) values (1, '%1', '6102', "
                            "'2102')")
                 .arg(QLatin1String(kFornecedor)),
             QStringLiteral("execute block as declare i integer = 1; begin while (i <= 990) do begin "
                            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1000 + :i, 'P' || :i, "
                            "'PRODUTO ' || :i, 'UN'); insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, "
                            "CT_CATEGORIA, CD_PRODUTO) values (gen_id(GEN_CAD_PRODUTO_CODIGO_ID, 1), 1000 + :i, 2, 'O', 'C' || :i); i = i + 1; end end")})
        bench::executa(q, sql);
    // The capture has to find these rows, so they are committed before it starts.
    tr.commit();
}

// Captures one folder and prints its figures. The time and the statement count cover both creating
// the capture object and running it.
void roda(const char* nome, const QString& pasta, int itensPorArquivo, int arquivos, SemPerguntas& decisoes)
{
    // statementsSent is a running count, so the run's own share is the difference from this value.
    const long long antes = statementsSent();
    QElapsedTimer t;
    t.start();
    exchange::OpcoesCaptura opcoes;
    exchange::CapturaNFe captura(pasta, opcoes, decisoes);
    const exchange::ResumoCaptura r = captura.executa();
    const double s = double(t.elapsed()) / 1000.0;
    // Only captured files count as items: 200 captured files of 20 give 4000. Statements spent on
    // a file that was not captured still go into the total being divided. With nothing captured,
    // the per-item figures print as 0.0 instead of dividing by zero.
    const long long itens = static_cast<long long>(itensPorArquivo) * r.capturados;
    // The timer counts whole milliseconds, so a very short run can read as 0 s; the rate is then
    // divided by 1.
    std::printf("%s: %d of %d files in %.2f s (%.1f files/s), %.3f ms per item, %.1f statements per item\n", nome, r.capturados,
                arquivos, s, r.capturados / (s > 0 ? s : 1), itens ? 1000.0 * s / double(itens) : 0.0,
                itens ? double(statementsSent() - antes) / double(itens) : 0.0);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Holds the generated XML files and is deleted with its contents when main returns.
    QTemporaryDir raiz;
    auto& c = shared::mainConnection();
    if (argc > 1 && QByteArray(argv[1]) == "--servidor") {
        const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
        // Both settings are checked before anything is created; without them the program ends with
        // code 2.
        if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD")) {
            std::fprintf(stderr, "set ERP_TEST_SERVER_DIR and ISC_PASSWORD (see scripts/test) and start the server\n");
            return 2;
        }
        const QString arquivo = bench::bancoNoServidor(pasta, QStringLiteral("erp-bench-captura-nfe"));
        if (arquivo.isEmpty())
            return 2;
        // The localhost prefix sends the connection through the server instead of opening the file
        // in this process.
        c.IBDezeridi.setDatabaseName(QStringLiteral("localhost:") + arquivo);
        c.IBDezeridi.connect();
    } else {
        // The shared connection itself is passed in, and preenche needs it connected on either
        // branch.
        bench::criaBancoBench(c.IBDezeridi, QStringLiteral("erp-bench-captura-nfe.fdb"));
    }
    preenche(c.IBDezeridi);
    // Installed once, before the first capture, and used by both runs.
    exchange::InstalaPassosCaptura();
    SemPerguntas decisoes;

    const QString vinte = raiz.filePath(QStringLiteral("vinte"));
    QDir().mkpath(vinte);
    const int arquivos = bench::tamanho(200);
    // The file number is also the document number, so each file has its own key. The QFile closes
    // at the end of each pass, which puts its content on disk before roda reads the folder.
    for (int n = 1; n <= arquivos; ++n) {
        QFile f(QDir(vinte).filePath(QStringLiteral("nfe-%1.xml").arg(n, 4, 10, QLatin1Char('0'))));
        f.open(QIODevice::WriteOnly);
        f.write(documento(n, 20));
    }
    roda("200 files of 20 items", vinte, 20, arquivos, decisoes);

    // A folder of its own, so the second run does not meet the files of the first.
    const QString grande = raiz.filePath(QStringLiteral("grande"));
    QDir().mkpath(grande);
    {
        // The inner block closes the file before the capture starts.
        QFile f(QDir(grande).filePath(QStringLiteral("nfe-990.xml")));
        f.open(QIODevice::WriteOnly);
        // Number 5000 lies well beyond the numbers 1 to 200 of the first run, so this key is not
        // one already captured into the same database.
        f.write(documento(5000, 990));
    }
    roda("1 file of 990 items", grande, 990, 1, decisoes);
    c.IBDezeridi.disconnect();
    return 0;
}
