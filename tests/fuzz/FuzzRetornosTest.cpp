#include "Fuzz.h"

#include "banking/UnRetorno.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/AmostrasRetorno400.h"
#include "support/Referencias.h"

#include <QDir>

// The collection returns of every bank's reader, CNAB 400 and 240, through
// the whole run (the file read from disk, the header trusted or refused,
// every title line read, looked up and settled with its credit): mutations
// of the banks' published sample lines and of files of the account's own
// titles.
namespace {

using fuzz::Fim;

QString frCampos(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}

struct ModeloRetorno {
    int modelo;
    int layout;
    const char* banco;
    QString header;  // a header of the account (agency 1234, account 56789, code 4321)
};

std::vector<ModeloRetorno> frModelos()
{
    const QString cob = QStringLiteral("02RETORNO01COBRANCA");
    const auto h400 = [&](std::initializer_list<std::pair<int, QString>> c) { return frCampos(400, c); };
    const auto h240 = [&](std::initializer_list<std::pair<int, QString>> c) { return frCampos(240, c); };
    return {
        {1, 400, "001", h400({{1, cob}, {27, QStringLiteral("1234")}, {32, QStringLiteral("00056789")}, {77, QStringLiteral("001")}, {95, QStringLiteral("170325")}})},
        {2, 400, "001", h400({{1, cob}, {27, QStringLiteral("1234")}, {32, QStringLiteral("00056789")}, {77, QStringLiteral("001")}, {95, QStringLiteral("170325")}})},
        {3, 400, "399", h400({{1, cob}, {28, QStringLiteral("1234")}, {77, QStringLiteral("399")}, {95, QStringLiteral("170325")}})},
        {4, 400, "237", h400({{1, cob}, {27, QStringLiteral("00000000000000004321")}, {77, QStringLiteral("237")}, {95, QStringLiteral("170325")}})},
        {5, 240, "409", h240({{1, QStringLiteral("40900000")}, {53, QStringLiteral("01234")}, {59, QStringLiteral("000000056789")}, {143, QStringLiteral("2")}, {144, QStringLiteral("17032025")}})},
        {8, 240, "748", h240({{1, QStringLiteral("74800000")}, {53, QStringLiteral("01234")}, {59, QStringLiteral("000000056789")}, {143, QStringLiteral("2")}, {144, QStringLiteral("17032025")}})},
        {9, 400, "341", h400({{1, cob}, {27, QStringLiteral("1234")}, {33, QStringLiteral("56789")}, {77, QStringLiteral("341")}, {95, QStringLiteral("170325")}})},
        {12, 240, "033", h240({{1, QStringLiteral("03300000")}, {33, QStringLiteral("1234")}, {38, QStringLiteral("000056789")}, {143, QStringLiteral("2")}, {144, QStringLiteral("17032025")}})},
        {13, 400, "104", h400({{1, cob}, {27, QStringLiteral("0000000000004321")}, {77, QStringLiteral("104")}, {95, QStringLiteral("170325")}})},
        {15, 240, "104", h240({{1, QStringLiteral("10400000")}, {59, QStringLiteral("4321")}, {143, QStringLiteral("2")}, {144, QStringLiteral("17032025")}, {164, QStringLiteral("040")}})},
        {16, 400, "748", h400({{1, cob}, {27, QStringLiteral("04321")}, {77, QStringLiteral("748")}, {95, QStringLiteral("20250317")}})},
        {19, 400, "274", h400({{1, cob}, {27, QStringLiteral("00000000000000056789")}, {77, QStringLiteral("274")}, {95, QStringLiteral("170325")}})},
        {20, 400, "077", h400({{1, cob}, {37, QStringLiteral("0000056789")}, {77, QStringLiteral("077")}, {95, QStringLiteral("170325")}})},
        {21, 400, "099", h400({{1, cob}, {27, QStringLiteral("00000000000000004321")}, {77, QStringLiteral("099")}, {95, QStringLiteral("170325")}})},
    };
}

// The account's titles: ids <model>01 to <model>03, nosso número the id
// (Sicredi's in its own shape, "AA/BXXXXX-D").
int frTitulo(int modelo, int k) { return modelo * 100 + k; }

QString frNossoNumero(int id)
{
    if (id / 100 == 16)
        return QStringLiteral("25/2%1-%2").arg(id, 5, 10, QLatin1Char('0')).arg(id % 10);
    return QString::number(id).rightJustified(8, QLatin1Char('0'));
}

// Inter's title line: the account at 028-037, the nosso número at 071-081,
// occurrence 090-091 and its date 092-097, the seu número (the id) at
// 098-107, due date 119-124, face value 125-137, amount paid 160-172 and
// credit date 173-178 (as the bank's published return has them).
QString frLinhaInter(int id)
{
    const QString i = QString::number(id);
    return frCampos(400, {{1, QStringLiteral("1")},
                          {28, QStringLiteral("0000056789")},
                          {38, QStringLiteral("D") + i},
                          {71, i.rightJustified(11, QLatin1Char('0'))},
                          {90, QStringLiteral("06150325")},
                          {98, i.leftJustified(10)},
                          {119, QStringLiteral("200325")},
                          {125, QStringLiteral("0000000010000")},
                          {160, QStringLiteral("0000000010000")},
                          {173, QStringLiteral("170325")},
                          {395, QStringLiteral("000002")}});
}

// A settlement line of one of the account's titles, in the places most
// CNAB 400 layouts keep them: the company's control field (038-062), the
// nosso número (063-), occurrence 06, dates, face value and amount paid.
QString frLinha400(int id)
{
    const QString i = QString::number(id);
    const int modelo = id / 100;
    if (modelo == 20)
        return frLinhaInter(id);
    // Where the layouts part: the record type of Banco do Brasil's
    // agreements of 7 digits, the credit date (295, 296 or 294).
    QString linha = frCampos(400, {{1, modelo == 1 ? QStringLiteral("7") : QStringLiteral("1")},
                                   {38, i.rightJustified(25, QLatin1Char('0'))},
                                   {63, i.rightJustified(8, QLatin1Char('0'))},
                                   {109, QStringLiteral("06150325")},
                                   {117, QStringLiteral("D") + i},
                                   {147, QStringLiteral("200325")},
                                   {153, QStringLiteral("0000000010000")},
                                   {176, QStringLiteral("0000000000150")},
                                   {254, QStringLiteral("0000000010000")},
                                   {395, QStringLiteral("000002")}});
    const int credito = modelo == 2 || modelo == 3 ? 295 : modelo == 13 ? 294 : 296;
    linha.replace(credito - 1, 6, QStringLiteral("170325"));
    // The Bradesco layout (Bradesco, Uniprime) returns the control field
    // as the remittance wrote it, the id left-aligned.
    if (modelo == 4 || modelo == 21)
        linha.replace(37, 25, i.leftJustified(25));
    // Caixa: the company's field 032-056 as its remittance writes it (the
    // code's last two digits, two blanks, "00", the id), modality 14 and
    // the nosso número at 057-073, occurrence 21 (settled).
    if (modelo == 13) {
        linha.replace(31, 42, (QStringLiteral("21  00") + i).leftJustified(25) + QStringLiteral("14") +
                                  i.rightJustified(15, QLatin1Char('0')));
        linha.replace(108, 2, QStringLiteral("21"));
    }
    // Sicredi: the nosso número AA/BXXXXX-D at 048-056, without its marks.
    if (modelo == 16)
        linha.replace(47, 9, QString(frNossoNumero(id)).remove(QLatin1Char('/')).remove(QLatin1Char('-')));
    return linha;
}

// The same as segments T and U of a CNAB 240 file. Santander's T keeps the
// nosso número at 041-053, the seu número at 055-069, the due date at
// 070-077, the face value at 078-092 and the company's id at 101-125 (as
// the bank's published return has them); the others FEBRABAN's places.
QStringList frLinhas240(const char* banco, int id, int seq)
{
    const QString b = QLatin1String(banco);
    const QString i = QString::number(id);
    const QString cabeca = b + QStringLiteral("00013") + QString::number(seq).rightJustified(5, QLatin1Char('0'));
    const QString t = b == QLatin1String("033")
                          ? frCampos(240, {{1, cabeca},
                                           {14, QStringLiteral("T 06")},
                                           {41, i.rightJustified(13, QLatin1Char('0'))},
                                           {54, QStringLiteral("1")},
                                           {55, (QStringLiteral("D") + i).leftJustified(15)},
                                           {70, QStringLiteral("20032025")},
                                           {78, QStringLiteral("000000000010000")},
                                           {101, i.rightJustified(25, QLatin1Char('0'))},
                                           {194, QStringLiteral("000000000000150")}})
                          : frCampos(240, {{1, cabeca},
                                           {14, QStringLiteral("T 06")},
                                           {38, i.rightJustified(20, QLatin1Char('0'))},
                                           {58, QStringLiteral("1")},
                                           {59, (QStringLiteral("D") + i).leftJustified(15)},
                                           {74, QStringLiteral("20032025")},
                                           {82, QStringLiteral("000000000010000")},
                                           {106, i.rightJustified(25, QLatin1Char('0'))},
                                           {199, QStringLiteral("000000000000150")}});
    return {t, frCampos(240, {{1, b + QStringLiteral("00013")},
                              {9, QString::number(seq + 1).rightJustified(5, QLatin1Char('0'))},
                              {14, QStringLiteral("U 06")},
                              {78, QStringLiteral("000000000010000")},
                              {93, QStringLiteral("000000000009850")},
                              {138, QStringLiteral("15032025")},
                              {146, QStringLiteral("17032025")}})};
}

QStringList frLinhasAmostra(const char* nome)
{
    return QString::fromLatin1(fuzz::leArquivo(testsupport::caminhoFonte("/tests/fixtures/banking/amostras/") + QLatin1String(nome)))
        .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

QByteArray frBytes(const QStringList& linhas) { return linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n"; }

// The seeds of a model: the account's file of its three titles, the same
// with the published title lines of the banks of its layout in between,
// and the banks' published files as they are.
std::vector<QByteArray> frSementes(const ModeloRetorno& m)
{
    std::vector<QByteArray> s;
    QStringList proprio{m.header};
    QStringList amostras;
    if (m.layout == 400) {
        for (int k = 1; k <= 3; ++k)
            proprio << frLinha400(frTitulo(m.modelo, k));
        for (const char* nome : {"bradesco400.ret", "itau400.ret", "caixa400.ret"})
            for (const QString& l : frLinhasAmostra(nome))
                if (l.startsWith(QLatin1Char('1')))
                    amostras << l;
        amostras << testsupport::amostras::caixa400Sigcb1() << testsupport::amostras::caixa400Sigcb3();
        for (const QString& l : testsupport::amostras::inter400())
            if (l.startsWith(QLatin1Char('1')))
                amostras << l;
        proprio << frCampos(400, {{1, QStringLiteral("9")}, {395, QStringLiteral("000005")}});
    } else {
        // The batch header of a return (operation "T"), its recording date
        // at 192-199.
        proprio << frCampos(240, {{1, QLatin1String(m.banco) + QStringLiteral("00011T01")}, {192, QStringLiteral("17032025")}});
        for (int k = 1; k <= 3; ++k)
            proprio << frLinhas240(m.banco, frTitulo(m.modelo, k), 2 * k - 1);
        for (const char* nome : {"caixa240.ret", "santander240.ret"})
            for (const QString& l : frLinhasAmostra(nome))
                if (l.mid(7, 1) == QLatin1String("3"))
                    amostras << QLatin1String(m.banco) + l.mid(3);
        proprio << frCampos(240, {{1, QLatin1String(m.banco) + QStringLiteral("00015")}})
                << frCampos(240, {{1, QLatin1String(m.banco) + QStringLiteral("99999")}, {18, QStringLiteral("000001")}});
    }
    s.push_back(frBytes(proprio));
    QStringList misturado = proprio;
    for (const QString& l : amostras)
        misturado.insert(misturado.size() - (m.layout == 400 ? 1 : 2), l);
    s.push_back(frBytes(misturado));
    for (const char* nome : {"bradesco400.ret", "itau400.ret", "caixa400.ret", "caixa240.ret", "santander240.ret"})
        s.push_back(fuzz::leArquivo(testsupport::caminhoFonte("/tests/fixtures/banking/amostras/") + QLatin1String(nome)));
    return s;
}

// One account per model (its key is the model), with a credit motive and
// a fee motive (a fee above the amount paid is debited).
class FuzzRetornos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("fuzz-retornos"));
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (7, 'COBRANCA', 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (8, 'TARIFA DE COBRANCA', 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (1, 'EMPRESA', 'EMPRESA', 'S', 'J')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA)"
                           " values (2, 'Cliente', 'Cliente', 'N', 'J')"),
        });
        for (const ModeloRetorno& m : frModelos())
            testsupport::execute({QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO,"
                                                 " ID_MOTIVO_CONTA_COBRANCA, ID_MOTIVO_CONTA_TARIFA, CD_AGENCIA, CD_CONTA, CD_CEDENTE)"
                                                 " values (%1, 'CONTA %1', 1, '%2', %1, 7, 8, '1234', '56789', '4321')")
                                      .arg(m.modelo)
                                      .arg(QLatin1String(m.banco))});
        shared::mainConnection().IBTransaction.commit();
    }

    // The account's three titles open again, its movements and progress gone.
    static void reinicia(int modelo)
    {
        QStringList s{QStringLiteral("delete from MOV_FINANCEIRO where ID_CONTA = %1").arg(modelo),
                      QStringLiteral("delete from MOV_CONTA where ID_CONTA = %1").arg(modelo),
                      QStringLiteral("delete from MOV_RETORNO_ANDAMENTO where ID_CONTA = %1").arg(modelo)};
        for (int k = 1; k <= 3; ++k)
            s << QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                " values (1, %1, 2, 1, 1, 2, -2, 'N', '2025-03-01', '2025-03-20', 100, 100, %2, 'D%1', '%3')")
                     .arg(frTitulo(modelo, k))
                     .arg(modelo)
                     .arg(frNossoNumero(frTitulo(modelo, k)));
        testsupport::execute(s);
        shared::mainConnection().IBTransaction.commit();
    }

    // What a run may change, in one line: titles touched, movements, progress.
    static QString marcas(int modelo)
    {
        return testsupport::readValue(
            QStringLiteral("select (select count(*) from MOV_FINANCEIRO where ID_CONTA = %1 and (DT_BAIXA is not null or"
                           " CD_EDI_RETORNO is not null)) || '/' || (select count(*) from MOV_CONTA where ID_CONTA = %1) || '/' ||"
                           " (select count(*) from MOV_RETORNO_ANDAMENTO where ID_CONTA = %1) from RDB$DATABASE")
                .arg(modelo));
    }

    // The account's movements: how many, and their sum.
    static QString movimentos(int modelo)
    {
        return testsupport::readValue(
            QStringLiteral("select count(*) || '/' || coalesce(sum(VL_MOVIMENTO), 0) from MOV_CONTA where ID_CONTA = %1").arg(modelo));
    }

    QString pasta;
};

TEST_F(FuzzRetornos, CadaBancoAceitaOuRecusaComMensagemSemMeiaBaixa)
{
    fuzz::Vigia vigia;
    std::vector<QByteArray> todas;
    for (const ModeloRetorno& m : frModelos())
        for (const QByteArray& s : frSementes(m))
            todas.push_back(s);
    int aceitos = 0, recusados = 0, liquidaram = 0;
    for (const ModeloRetorno& m : frModelos()) {
        SCOPED_TRACE("model " + std::to_string(m.modelo));
        fuzz::Mutador mutador(static_cast<unsigned>(m.modelo));
        const std::vector<QByteArray> sementes = frSementes(m);
        // The account's own file settles its titles.
        reinicia(m.modelo);
        const int n = fuzz::iteracoes(6);
        for (int i = 0; i < n; ++i) {
            const QByteArray entrada = i == 0 ? sementes[0] : mutador.muta(sementes[static_cast<size_t>(i % 2)], todas);
            if (i > 0)
                reinicia(m.modelo);
            const QString antes = marcas(m.modelo);
            const QString arquivo = QDir(pasta).filePath(QStringLiteral("RET%1.TXT").arg(m.modelo));
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(entrada);
            f.close();
            const auto roda = [&](const QString& nome) {
                return fuzz::roda(vigia, nome, i, entrada, [&] {
                    banking::PedidoRetorno p;
                    p.idConta = m.modelo;
                    p.conta = QStringLiteral("CONTA");
                    p.arquivo = arquivo;
                    p.gerarCredito = true;
                    p.hoje = QDate(2025, 3, 17);
                    if (platform::ui::Script::pendingAnswers() == 0)
                        platform::ui::Script::queueAnswer(platform::ui::No);
                    banking::processaRetorno(p);
                    return Fim::Aceito;
                });
            };
            const auto fim = roda(QStringLiteral("retorno%1").arg(m.modelo));
            if (!fim)
                continue;
            (*fim == Fim::Aceito ? aceitos : recusados)++;
            if (*fim == Fim::Recusado) {
                EXPECT_EQ(marcas(m.modelo), antes) << "a refused file changed the account: " << i;
            } else if (i % 3 == 0) {
                // The same file read again settles nothing twice (every
                // third input, to keep the pass short).
                const QString depois = marcas(m.modelo) + QLatin1Char('/') + movimentos(m.modelo);
                EXPECT_EQ(roda(QStringLiteral("retorno%1-de-novo").arg(m.modelo)), Fim::Aceito) << i;
                EXPECT_EQ(marcas(m.modelo) + QLatin1Char('/') + movimentos(m.modelo), depois) << "read again: " << i;
            }
            // No title settled without its credit: each title is whole.
            EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_CONTA = %1 and"
                                                            " DT_BAIXA is not null and ID_MOV_CONTA is null")
                                                 .arg(m.modelo)),
                      QStringLiteral("0"))
                << i;
            if (i == 0) {
                EXPECT_EQ(*fim, Fim::Aceito);
                if (marcas(m.modelo).startsWith(QLatin1Char('3')))
                    ++liquidaram;
                else
                    ADD_FAILURE() << "the account's own file settled " << marcas(m.modelo).toStdString();
            }
        }
    }
    platform::ui::Script::install();  // the answer a refused file left queued
    // Every layout's own file reaches the settlement.
    EXPECT_EQ(liquidaram, static_cast<int>(frModelos().size()));
    EXPECT_GT(aceitos, 0);
    EXPECT_GT(recusados, 0);
}

// The header checks and line counts alone, many more inputs (no database).
TEST(FuzzRetornosCabecalho, VerificacaoNuncaFalha)
{
    fuzz::Vigia vigia;
    std::vector<QByteArray> todas;
    for (const ModeloRetorno& m : frModelos())
        for (const QByteArray& s : frSementes(m))
            todas.push_back(s);
    for (const ModeloRetorno& m : frModelos()) {
        fuzz::Mutador mutador(1000u + static_cast<unsigned>(m.modelo));
        const std::vector<QByteArray> sementes = frSementes(m);
        const int n = fuzz::iteracoes(60);
        for (int i = 0; i < n; ++i) {
            const QByteArray entrada = mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], todas);
            fuzz::roda(vigia, QStringLiteral("cabecalho%1").arg(m.modelo), i, entrada, [&] {
                const QStringList linhas = banking::linhasArquivoRetorno(entrada);
                banking::verificaArquivoRetorno(m.modelo, linhas, QStringLiteral("1234"), QStringLiteral("56789"), QStringLiteral("4321"));
                banking::linhasDeTitulosRetorno(m.layout, linhas);
                return Fim::Aceito;
            });
        }
    }
}

}  // namespace
