/*
 * Matches a bank statement to a registered account, loads its lines into a work table, gives them
 * motives by history rules and writes the identified ones as settled rows of MOV_FINANCEIRO. The
 * calls build on each other: VerificaContaCorrente, VerificaArquivoConta, CarregaLinhasOFX,
 * ConverteHistoricoMotivo, then the summary, import or undoing, which act on lines whose
 * ID_MOTIVO_FINANC is not zero. Imported rows carry st_origem_ofx 'S' and a numeric date, by which
 * they are found again. ProcuraDivergencias instead compares lines and documents in a second
 * table, narrowed by AplicaFiltroDivergencias. The database work uses the caller's Transaction,
 * and nothing here commits it.
 */
#include "banking/UnImportaOFX.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "shared/UnProgresso.h"

#include <QDateTime>
#include <algorithm>
#include <map>
#include <tuple>

namespace banking {

using platform::Decimal;
using platform::db::FieldType;
using platform::db::MemoryTable;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// Reduces an account number to a form that can be compared: "00123-4" becomes "1234". Text without
// digits gives an empty string, which callers must not use as a suffix to match.
QString ofxDigitos(const QString& t)
{
    QString d;
    for (const QChar c : t)
        if (c.isDigit())
            d += c;
    // Stops at one character, so "000" becomes "0" and not an empty text.
    while (d.size() > 1 && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    return d;
}

// The exact TIPO text written to the work table and compared again by the summary, the import and
// the divergence filter. A different spelling in one place would turn credits into debits there.
const QString kOfxCredito = QStringLiteral("Crédito");

int ofxCol(const MemoryTable& t, const char* nome) { return t.fieldIndex(QLatin1String(nome)); }

}  // namespace

// Reads the account with its holder and refuses at the first thing missing. The code after each
// check counts on refuse not returning, since it goes on to use the value just tested.
ContaOFX VerificaContaCorrente(Transaction& tr, int idConta)
{
    if (idConta == 0)
        platform::ui::refuse(QStringLiteral("Informe a Conta Corrente."));
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select cc.nm_conta, cc.id_titular, tit.ct_empresa, cc.id_banco, cc.cd_banco, cc.cd_conta, cc.dv_conta"
                       " from cad_conta cc left join cad_pessoa tit on (tit.id_pessoa = cc.id_titular) where cc.id_conta = :c"),
        {{QStringLiteral("c"), idConta}});
    if (r.eof())
        platform::ui::refuse(QStringLiteral("Informe a Conta Corrente."));
    ContaOFX c;
    c.idConta = idConta;
    c.nome = r["NM_CONTA"].asString().trimmed();
    // Null and zero are folded into 0, so one test further down covers both.
    c.idTitular = r["ID_TITULAR"].isNull() ? 0 : r["ID_TITULAR"].asInteger();
    c.idBanco = r["ID_BANCO"].isNull() ? 0 : r["ID_BANCO"].asInteger();
    // Must come before the CT_EMPRESA test: with no holder the left join leaves that column null,
    // and the user would be told the holder is of the wrong kind instead of missing.
    if (c.idTitular == 0)
        platform::ui::refuse(QStringLiteral("Não foi informado o Titular da Conta para esta conta corrente."));
    if (r["CT_EMPRESA"].asString() != QLatin1String("S"))
        platform::ui::refuse(QStringLiteral("O Titular informado para esta conta corrente não é do tipo Nossa Zodurad."));
    if (c.idBanco == 0)
        platform::ui::refuse(QStringLiteral("Não foi informado o Nome do Banco para esta conta corrente."));
    const QString banco = r["CD_BANCO"].isNull() ? QString() : r["CD_BANCO"].asString().trimmed();
    if (banco.isEmpty())
        platform::ui::refuse(QStringLiteral("Não foi informado o Código do Banco para esta conta corrente."));
    // From here on the code is a number, so "001" and "1" both compare as 1 with the file's bank
    // and with the rules.
    c.codigoBanco = banco.toInt();
    // Number and check digit are joined before the zeros are stripped: "01234" and "5" give
    // "12345". A check digit that is a letter is dropped, which leaves the same digits as
    // `numero`.
    c.conta = ofxDigitos((r["CD_CONTA"].isNull() ? QString() : r["CD_CONTA"].asString().trimmed())
                        + (r["DV_CONTA"].isNull() ? QString() : r["DV_CONTA"].asString().trimmed()));
    c.numero = ofxDigitos(r["CD_CONTA"].isNull() ? QString() : r["CD_CONTA"].asString().trimmed());
    return c;
}

// Goes from the general to the particular: a file without an account is rejected as a format, then
// the bank is compared, then the account, so the message names the first thing that does not fit.
void VerificaArquivoConta(const LeitorOFX& leitor, const ContaOFX& conta)
{
    if (leitor.AccountID.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Este arquivo não está no padrão aceito para importação via OFX."));
    if (leitor.BankID != conta.codigoBanco)
        platform::ui::refuse(QStringLiteral("O arquivo indicado não é do Banco %1. Verifique se a conta corrente e o arquivo"
                                            " estão corretos.")
                                 .arg(conta.codigoBanco));
    // The statement's account: its digits end with the account's number,
    // followed by its check digit or not (some banks put the agency before
    // them, some leave the digit out; the account may be registered either way).
    const QString doArquivo = ofxDigitos(leitor.AccountID);
    // With number 12345 and digit 6, "0001123456" ends with the full "123456" and "12345" ends
    // with the number alone. If the account is registered without its digit, "123456" still fits
    // once its last character is cut off. The test for an empty `numero` is needed because
    // endsWith of an empty text is true, which would accept a file of another account.
    const bool daConta = !conta.numero.isEmpty() &&
                         (doArquivo.endsWith(conta.conta) || doArquivo.endsWith(conta.numero) ||
                          (doArquivo.size() > 1 && doArquivo.chopped(1).endsWith(conta.numero)));
    if (!daConta)
        platform::ui::refuse(QStringLiteral("O arquivo indicado é da conta %1, não da conta corrente %2. Verifique se a conta"
                                            " corrente e o arquivo estão corretos.")
                                 .arg(leitor.AccountID.trimmed(), conta.nome));
}

// Builds SQL text, not a parameter, hence the quoting. Both sides lose their leading zeros: the
// column "001" and the argument "1" meet as '1', and "000" ends as '0' on both. A null or blank
// column also counts as '0', while an empty argument stays empty and matches no rule.
QString CondicaoRegrasDoBanco(const QString& banco)
{
    QString numero = banco.trimmed();
    while (numero.size() > 1 && numero.startsWith(QLatin1Char('0')))
        numero.remove(0, 1);
    return QStringLiteral("coalesce(nullif(trim(leading '0' from trim(CD_BANCO)), ''), '0') = ") + platform::db::quotedSql(numero);
}

finance::ItensEscolha ContasCorrentesOFX(Transaction& tr)
{
    finance::ItensEscolha contas;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_conta, nm_conta from cad_conta order by nm_conta")); !r.eof(); r.next())
        contas.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return contas;
}

// The left joins keep an account that has no holder or bank, so those come back as empty texts;
// nullopt means only that the account does not exist.
std::optional<DadosContaOFX> DadosContaCorrenteOFX(Transaction& tr, int idConta)
{
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select tit.nm_pesquisa as NOME_TITULAR, cc.cd_banco, bco.nm_pesquisa as NOME_BANCO from cad_conta cc"
                       " left join cad_pessoa tit on (tit.id_pessoa = cc.id_titular) left join cad_pessoa bco on"
                       " (bco.id_pessoa = cc.id_banco) where cc.id_conta = :c"),
        {{QStringLiteral("c"), idConta}});
    if (r.eof())
        return std::nullopt;
    const auto texto = [&r](const char* campo) {
        return r[campo].isNull() ? QString() : r[campo].asString().trimmed();
    };
    return DadosContaOFX{texto("NOME_TITULAR"), texto("CD_BANCO"), texto("NOME_BANCO")};
}

// CarregaLinhasOFX fills its rows by position in this order, so a column added or moved here must
// be changed there too. The sizes 50 and 100 are the lengths to which it cuts the history and the
// FITID.
void PreparaLinhasOFX(MemoryTable& cdsDados)
{
    cdsDados.setFields({{QStringLiteral("DATA"), FieldType::Date, 0},
                        {QStringLiteral("HISTORICO"), FieldType::VarChar, 50},
                        {QStringLiteral("VALOR"), FieldType::Numeric, 0},
                        {QStringLiteral("TIPO"), FieldType::VarChar, 20},
                        {QStringLiteral("MOTIVO"), FieldType::VarChar, 30},
                        {QStringLiteral("ID_MOTIVO_FINANC"), FieldType::Integer, 0},
                        {QStringLiteral("BANCO"), FieldType::VarChar, 3},
                        {QStringLiteral("FITID"), FieldType::VarChar, 100}});
}

// Looks at the first eight characters and ignores the time and zone after them: "20240315120000"
// gives 15 March 2024. "20240230" parses as three numbers but is no calendar date, so it gives a
// null QDate.
QDate ConverteDataOFX(const QString& texto)
{
    const QString t = texto.trimmed();
    bool a = false, m = false, d = false;
    const int ano = t.left(4).toInt(&a), mes = t.mid(4, 2).toInt(&m), dia = t.mid(6, 2).toInt(&d);
    const QDate data(ano, mes, dia);
    return a && m && d && data.isValid() ? data : QDate();
}

// 15 March 2024 becomes 20240315. The numbers sort as the dates do, which lets the SQL select a
// period with "between".
int DataReferenciaOFX(const QDate& data) { return data.year() * 10000 + data.month() * 100 + data.day(); }

// Splits the signed amount into an absolute VALOR and a TIPO: -150.00 is stored as 150.00 with
// "Débito". The two motive columns start null, so no line is identified until
// ConverteHistoricoMotivo has run.
void CarregaLinhasOFX(const LeitorOFX& leitor, const ContaOFX& conta, MemoryTable& cdsDados)
{
    PreparaLinhasOFX(cdsDados);
    std::vector<std::vector<QVariant>> linhas;
    for (const ItemOFX& i : leitor.itens())
        linhas.push_back({i.MovDate, i.Desc.left(50), QVariant::fromValue(i.Value.abs()),
                          i.Value.isNegative() ? QStringLiteral("Débito") : kOfxCredito, QVariant(), QVariant(),
                          QString::number(conta.codigoBanco), i.ID.left(100)});
    cdsDados.load(std::move(linhas));
}

// Applies the rules one after another over the whole table, each match overwriting the one before.
// With the rules "TARIFA PACOTE" and "TARIFA", the line "TARIFA PACOTE MENSAL" first gets the
// motive of the longer rule and ends with that of the shorter.
void ConverteHistoricoMotivo(Transaction& tr, int codigoBanco, MemoryTable& cdsDados)
{
    const int motivo = ofxCol(cdsDados, "MOTIVO"), idMotivo = ofxCol(cdsDados, "ID_MOTIVO_FINANC"), historico = ofxCol(cdsDados, "HISTORICO");
    // With a filter in force, the loops by record number would pass over the hidden lines.
    cdsDados.clearFilter();
    for (int i = 0; i < cdsDados.recordCount(); ++i) {
        // Motives of an earlier run are wiped first, so a line that no longer matches a rule does
        // not keep its old one.
        cdsDados.setValueAt(i, motivo, QVariant());
        cdsDados.setValueAt(i, idMotivo, QVariant());
    }
    // The rules of the bank, the code read as a number ("001" and "1" alike).
    struct Regra {
        QString texto;
        int motivo;
        QString descricao;
    };
    std::vector<Regra> regras;
    for (Rows r = platform::db::stream(tr, QStringLiteral(
                                               "select r.CD_BANCO, r.DS_HISTORICO, r.ID_MOTIVO_FINANC, m.DS_MOTIVO_FINANC"
                                               " from TAB_CONVERTE_HISTORICO_CONTA r left join TAB_MOTIVO_FINANC m on"
                                               " (m.ID_MOTIVO_FINANC = r.ID_MOTIVO_FINANC)"
                                               " order by char_length(r.DS_HISTORICO) desc, r.ID_CONVERTE_HISTORICO_CONTA"));
         !r.eof(); r.next()) {
        bool ok = false;
        const int banco = (r[0].isNull() ? QString() : r[0].asString().trimmed()).toInt(&ok);
        // A rule whose bank code is blank or not a number is left out, not read as bank 0.
        if (!ok || banco != codigoBanco)
            continue;
        regras.push_back({r[1].asString().trimmed(), r[2].isNull() ? 0 : r[2].asInteger(),
                          r[3].isNull() ? QString() : r[3].asString().trimmed()});
    }
    // Longest text first; ties by the trimmed length too.
    std::stable_sort(regras.begin(), regras.end(), [](const Regra& a, const Regra& b) { return a.texto.size() > b.texto.size(); });
    for (const Regra& regra : regras) {
        // A rule without a motive must not take part: it would overwrite a good match with zero
        // and leave the line unidentified.
        if (regra.motivo == 0)
            continue;
        for (int i = 0; i < cdsDados.recordCount(); ++i) {
            const QString h = cdsDados.valueAt(i, historico).toString();
            // Compares only as many characters as the rule has, and minds upper and lower case:
            // "PIX" matches "PIX RECEBIDO" but not "Pix recebido".
            if (h.left(int(regra.texto.size())).trimmed() == regra.texto) {
                cdsDados.setValueAt(i, idMotivo, regra.motivo);
                cdsDados.setValueAt(i, motivo, regra.descricao.left(30));
            }
        }
    }
    cdsDados.first();
}

finance::ItensEscolha TiposMovimentoConversao(Transaction& tr)
{
    return finance::itensEscolha(tr, QStringLiteral("select ID_TP_MOV_FINANC, DS_TP_MOV_FINANC from FIX_TP_MOV_FINANC"
                                                    " where ID_TP_MOV_FINANC in (1,2) order by DS_TP_MOV_FINANC"));
}

// Type 0 needs a statement of its own, as a filter on type 0 would not return the motives of both
// types.
finance::ItensEscolha MotivosConversao(Transaction& tr, int tipoMovimento)
{
    if (tipoMovimento != 0)
        return finance::itensEscolha(tr,
                                     QStringLiteral("select id_motivo_financ, ds_motivo_financ from tab_motivo_financ"
                                                    " where ID_TP_MOV_FINANC = :tipo order by ds_motivo_financ"),
                                     {{QStringLiteral("tipo"), tipoMovimento}});
    return finance::itensEscolha(tr, QStringLiteral("select id_motivo_financ, ds_motivo_financ from tab_motivo_financ"
                                                    " where ID_TP_MOV_FINANC in (1,2) order by ds_motivo_financ"));
}

namespace {

// The one test of an identified line, shared by the summary, the import and the undoing. A null
// motive reads as 0 and so counts as not identified.
bool ofxTemMotivo(const MemoryTable& t, int linha) { return t.valueAt(linha, ofxCol(t, "ID_MOTIVO_FINANC")).toInt() != 0; }

// The first and last dates of the identified lines.
std::pair<QDate, QDate> ofxPeriodoIdentificado(const MemoryTable& t)
{
    // Both dates are set by the first identified line with a valid date, so they are either both
    // valid or both null, and callers need to test only the first.
    QDate inicio, fim;
    for (int i = 0; i < t.recordCount(); ++i) {
        if (!ofxTemMotivo(t, i))
            continue;
        const QDate d = t.valueAt(i, ofxCol(t, "DATA")).toDate();
        if (!d.isValid())
            continue;
        if (!inicio.isValid() || d < inicio)
            inicio = d;
        if (!fim.isValid() || d > fim)
            fim = d;
    }
    return {inicio, fim};
}

// The tail of a statement, put after "select count(*)" or "delete", so that the number shown and
// the rows removed follow the same conditions. The period is compared with the numeric date that
// the import writes through DataReferenciaOFX.
const char* const kOfxDoImportado = " from mov_financeiro mf where mf.id_conta = :conta and mf.st_origem_ofx = 'S'"
                                 " and mf.no_referencia_original between :de and :ate";

}  // namespace

// Totals cover the whole table, identified or not; only the period and the document count depend
// on the motives. VALOR is already absolute, so both sums grow upwards.
ResumoOFX PreencheResumo(Transaction& tr, const ContaOFX& conta, MemoryTable& cdsDados)
{
    ResumoOFX r;
    cdsDados.clearFilter();
    for (int i = 0; i < cdsDados.recordCount(); ++i) {
        const Decimal v = cdsDados.valueAt(i, ofxCol(cdsDados, "VALOR")).value<Decimal>();
        if (cdsDados.valueAt(i, ofxCol(cdsDados, "TIPO")).toString() == kOfxCredito)
            r.valorCredito += v;
        else
            r.valorDebito += v;
        if (ofxTemMotivo(cdsDados, i))
            ++r.qtdeComMotivo;
        ++r.qtdeTotal;
    }
    std::tie(r.inicio, r.fim) = ofxPeriodoIdentificado(cdsDados);
    // Without an identified date there is no period to ask for, and the document count stays 0.
    if (r.inicio.isValid()) {
        const Rows q = platform::db::firstRow(tr, QStringLiteral("select count(*)") + QLatin1String(kOfxDoImportado),
                                              {{QStringLiteral("conta"), conta.idConta},
                                               {QStringLiteral("de"), DataReferenciaOFX(r.inicio)},
                                               {QStringLiteral("ate"), DataReferenciaOFX(r.fim)}});
        r.qtdeDocFinanc = q[0].asInteger();
    }
    return r;
}

// Counts the identified lines, reserves that many keys, then inserts line by line, passing over
// those whose FITID the account already has. The motives must be in the table before the call.
ResultadoImportacao IncluiMovimentosIdentificados(Transaction& tr, const ContaOFX& conta, MemoryTable& cdsDados, int usuario)
{
    ResultadoImportacao res;
    cdsDados.clearFilter();
    int identificados = 0;
    for (int i = 0; i < cdsDados.recordCount(); ++i)
        identificados += ofxTemMotivo(cdsDados, i) ? 1 : 0;
    // Returns before any key is reserved.
    if (identificados == 0)
        return res;
    // One block of keys for the file; a line skipped leaves its key unused.
    const QString gerador = platform::db::keyGeneratorOf(tr, QStringLiteral("MOV_FINANCEIRO"));
    const qint64 ultimo = platform::db::nextKey(tr, gerador, identificados);
    // nextKey gives the last key of the block: with 3 lines and a result of 120, the keys are 118,
    // 119 and 120.
    qint64 proximo = ultimo - identificados + 1;
    // Kept apart because `proximo` moves on with each insert, while the log statement at the end
    // needs the start of the block.
    const qint64 primeiro = proximo;
    // The two statements of a line, prepared once.
    platform::db::Query jaExiste(tr.database(), &tr);
    jaExiste.setSql(QStringLiteral("select count(*) from mov_financeiro where id_conta = :c and no_fitid_ofx = :f"));
    platform::db::Query insere(tr.database(), &tr);
    // The one statement date fills issue, due, settlement and statement dates, and the one value
    // fills both amounts, so the document is born settled. DT_EXTRATO and VL_BAIXA are the columns
    // ProcuraDivergencias reads later.
    insere.setSql(QStringLiteral(
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, DT_EMISSAO, NO_DOCUMENTO, ID_PESSOA, ID_TP_MOV_FINANC, DT_VENCTO,"
        " VL_DOCUMENTO, ID_MOTIVO_FINANC, DS_HISTORICO, DT_BAIXA, DT_EXTRATO, VL_BAIXA, ID_EMPRESA, ID_TP_PAGTO,"
        " ID_CONTA, ID_SITUACAO_COBRANCA, NO_REFERENCIA, NO_REFERENCIA_ORIGINAL, ID_LOG, DH_LOG, NO_FITID_OFX,"
        " ST_ORIGEM_OFX) values (:id, :data, :doc, :pessoa, :tipo, :data, :valor, :motivo, :historico, :data, :data,"
        " :valor, :empresa, 0, :conta, 0, :banco, :referencia, :usuario, ") + shared::agoraSql() + QStringLiteral(", :fitid, 'S')"));
    const int cFitid = ofxCol(cdsDados, "FITID"), cData = ofxCol(cdsDados, "DATA"), cValor = ofxCol(cdsDados, "VALOR"),
              cTipo = ofxCol(cdsDados, "TIPO"), cMotivo = ofxCol(cdsDados, "ID_MOTIVO_FINANC"),
              cHistorico = ofxCol(cdsDados, "HISTORICO");
    for (int i = 0; i < cdsDados.recordCount(); ++i) {
        if (!ofxTemMotivo(cdsDados, i))
            continue;
        const QString fitid = cdsDados.valueAt(i, cFitid).toString();
        // A line without a FITID cannot be looked up, so it goes straight to the insert.
        if (!fitid.isEmpty()) {
            jaExiste.setParam(QStringLiteral("c"), conta.idConta);
            jaExiste.setParam(QStringLiteral("f"), fitid);
            // The lookup runs in the same transaction as the inserts and so sees them: a FITID
            // that occurs twice in one file is written once and then counted in `jaImportados`.
            jaExiste.open();
            const bool repetido = jaExiste.field(0).asInteger() > 0;
            jaExiste.close();
            if (repetido) {
                ++res.jaImportados;
                continue;
            }
        }
        const QDate data = cdsDados.valueAt(i, cData).toDate();
        // The key is taken only after the duplicate test, so the keys used run without gaps from
        // the first and the unused ones are left at the end of the block.
        const int id = int(proximo++);
        insere.setParam(QStringLiteral("id"), id);
        insere.setParam(QStringLiteral("data"), data);
        insere.setParam(QStringLiteral("doc"), QStringLiteral("OFX") + QString::number(id));
        // The document's person is the bank, and its company is the account's holder; both were
        // checked as present by VerificaContaCorrente.
        insere.setParam(QStringLiteral("pessoa"), conta.idBanco);
        // Type 2 is a credit and type 1 a debit, as the divergence queries also read them.
        insere.setParam(QStringLiteral("tipo"), cdsDados.valueAt(i, cTipo).toString() == kOfxCredito ? 2 : 1);
        insere.setParam(QStringLiteral("valor"), platform::db::dec(cdsDados.valueAt(i, cValor).value<Decimal>()));
        insere.setParam(QStringLiteral("motivo"), cdsDados.valueAt(i, cMotivo).toInt());
        insere.setParam(QStringLiteral("historico"), cdsDados.valueAt(i, cHistorico).toString());
        insere.setParam(QStringLiteral("empresa"), conta.idTitular);
        insere.setParam(QStringLiteral("conta"), conta.idConta);
        insere.setParam(QStringLiteral("banco"), conta.codigoBanco);
        // Goes into NO_REFERENCIA_ORIGINAL, the column by which the summary and the undoing find
        // the document; another format here would put it out of their reach.
        insere.setParam(QStringLiteral("referencia"), DataReferenciaOFX(data));
        insere.setParam(QStringLiteral("usuario"), usuario);
        // A missing FITID is stored as null, not as an empty text.
        insere.setParam(QStringLiteral("fitid"), fitid.isEmpty() ? QVariant() : QVariant(fitid));
        insere.exec();
        ++res.incluidos;
    }
    // The event-33 log row of every document written, in one statement: the
    // documents of this import are those of its block of keys.
    if (res.incluidos > 0)
        platform::db::exec(tr,
                           QStringLiteral("insert into MOV_LOG_CONTROLE (ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO,"
                                          " ID_LOG_REGISTRO) select 33, :agora, :usuario, mf.id_financeiro from mov_financeiro mf"
                                          " where mf.id_financeiro between :de and :ate and mf.st_origem_ofx = 'S'"),
                           {{QStringLiteral("agora"), shared::agoraEmpresa()},
                            {QStringLiteral("usuario"), usuario},
                            {QStringLiteral("de"), int(primeiro)},
                            {QStringLiteral("ate"), int(ultimo)}});
    return res;
}

// Works by account and period, not by FITID: the identified lines only supply the first and last
// date, and imported documents of the account between them go, whichever file they came from.
int ExcluiMovimentosIdentificados(Transaction& tr, const ContaOFX& conta, MemoryTable& cdsDados)
{
    cdsDados.clearFilter();
    const auto [inicio, fim] = ofxPeriodoIdentificado(cdsDados);
    // Without a period nothing is deleted.
    if (!inicio.isValid())
        return 0;
    const platform::db::Params p{{QStringLiteral("conta"), conta.idConta},
                                 {QStringLiteral("de"), DataReferenciaOFX(inicio)},
                                 {QStringLiteral("ate"), DataReferenciaOFX(fim)}};
    // Counted before the delete, with the same parameters, because afterwards the rows are gone.
    const int n = platform::db::firstRow(tr, QStringLiteral("select count(*)") + QLatin1String(kOfxDoImportado), p)[0].asInteger();
    platform::db::exec(tr, QStringLiteral("delete") + QLatin1String(kOfxDoImportado), p);
    return n;
}

// --- divergences ---------------------------------------------------------------------------------

void PreparaDivergencias(MemoryTable& grupos)
{
    // ProcuraDivergencias builds and sorts its rows by these positions, so the order must stay the
    // same in both.
    grupos.setFields({{QStringLiteral("Data"), FieldType::Date, 0},
                      {QStringLiteral("Valor"), FieldType::Numeric, 0},
                      {QStringLiteral("Tipo"), FieldType::VarChar, 7},
                      {QStringLiteral("QtdeOFX"), FieldType::Integer, 0},
                      {QStringLiteral("QtdeFinanceiro"), FieldType::Integer, 0},
                      {QStringLiteral("QtdeDiferente"), FieldType::Integer, 0}});
}

// Counts both sides into one map: the statement lines first, then the account's documents, each
// adding to the group of its date, type and value. A group found on one side only keeps 0 on the
// other.
void ProcuraDivergencias(Transaction& tr, int idConta, const QDate& inicio, const QDate& fim, const MemoryTable& cdsDados,
                         MemoryTable& grupos)
{
    // Groups compare in cents.
    struct Grupo {
        Decimal valor;
        int ofx = 0, financeiro = 0;
    };
    std::map<std::tuple<QDate, QString, qint64>, Grupo> mapa;
    auto chave = [](const QDate& d, const QString& tipo, const Decimal& v) {
        // The whole division drops what lies below a cent, so 10.50 becomes 1050 and amounts that
        // differ only in further decimals share a group. The sign is dropped too, as the type
        // already tells debit from credit.
        return std::make_tuple(d, tipo, qint64(v.abs().units() / 100));
    };
    // The table is const here, so its filter cannot be cleared as the other functions do; the
    // lines are limited to those it currently shows.
    const int linhasOfx = std::min(cdsDados.totalCount(), cdsDados.recordCount());
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Agrupando registros..."), QStringLiteral("Aguarde o processamento..."), 0,
                    linhasOfx);
    for (int i = 0; i < linhasOfx; ++i) {
        IncrementaProgresso();
        const QDate d = cdsDados.valueAt(i, ofxCol(cdsDados, "DATA")).toDate();
        // Brings the type to one of two exact texts, since it is part of the key: "CRÉDITO" and
        // "Crédito" must fall into the same group, and other texts count as debits.
        const QString tipo = cdsDados.valueAt(i, ofxCol(cdsDados, "TIPO")).toString().toLower() == QStringLiteral("crédito")
                                 ? kOfxCredito
                                 : QStringLiteral("Débito");
        const Decimal v = cdsDados.valueAt(i, ofxCol(cdsDados, "VALOR")).value<Decimal>().abs();
        Grupo& g = mapa[chave(d, tipo, v)];
        g.valor = v;
        ++g.ofx;
    }
    // If either date is missing the documents are not read, and the groups show statement lines
    // only.
    if (inicio.isValid() && fim.isValid()) {
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Agrupando registros..."),
                        QStringLiteral("Aguarde o processamento..."), 0, 0);
        for (Rows r = platform::db::stream(
                 tr,
                 QStringLiteral("select mf.dt_extrato, mf.vl_baixa, mf.id_tp_mov_financ from mov_financeiro mf"
                                " where mf.id_conta = :conta and mf.id_tp_mov_financ in (1,2,7,8)"
                                " and mf.dt_extrato between :de and :ate and mf.vl_baixa > 0"),
                 {{QStringLiteral("conta"), idConta}, {QStringLiteral("de"), inicio}, {QStringLiteral("ate"), fim}});
             !r.eof(); r.next()) {
            IncrementaProgresso();
            const int t = r[2].asInteger();
            // Of the four types the query lets through, 2 and 8 are credits, which leaves 1 and 7
            // as debits.
            const QString tipo = t == 2 || t == 8 ? kOfxCredito : QStringLiteral("Débito");
            const Decimal v = r[1].asDecimal();
            Grupo& g = mapa[chave(r[0].asDate(), tipo, v)];
            g.valor = v;
            ++g.financeiro;
        }
    }
    // Ordered by date, type and value.
    std::vector<std::vector<QVariant>> linhas;
    // Three statement lines against one document give a difference of 2; a negative number means
    // more documents than lines.
    for (const auto& [k, g] : mapa)
        linhas.push_back({std::get<0>(k), QVariant::fromValue(g.valor), std::get<1>(k), g.ofx, g.financeiro, g.ofx - g.financeiro});
    // Positions follow PreparaDivergencias: 0 is the date, 2 the type and 1 the value. Within a
    // day credits come before debits, as the text order puts them.
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) {
        if (a[0].toDate() != b[0].toDate())
            return a[0].toDate() < b[0].toDate();
        if (a[2].toString() != b[2].toString())
            return a[2].toString() < b[2].toString();
        return a[1].template value<Decimal>() < b[1].template value<Decimal>();
    });
    PreparaDivergencias(grupos);
    grupos.load(std::move(linhas));
    // Applied at once, so the groups whose counts agree are hidden from the start though they stay
    // in the table.
    AplicaFiltroDivergencias(grupos, TipoDivergencia::Todos, LadoDivergencia::Todas);
}

int AplicaFiltroDivergencias(MemoryTable& grupos, TipoDivergencia tipo, LadoDivergencia lado)
{
    const size_t cTipo = size_t(ofxCol(grupos, "Tipo")), cOfx = size_t(ofxCol(grupos, "QtdeOFX")),
                 cFin = size_t(ofxCol(grupos, "QtdeFinanceiro"));
    // Captures by value because the table keeps using the filter after this function has returned,
    // when references to its arguments and locals would be dead.
    grupos.setFilter([=](const std::vector<QVariant>& l) {
        const int ofx = l[cOfx].toInt(), fin = l[cFin].toInt();
        if (ofx == fin)
            return false;
        if (tipo == TipoDivergencia::Creditos && l[cTipo].toString() != kOfxCredito)
            return false;
        if (tipo == TipoDivergencia::Debitos && l[cTipo].toString() == kOfxCredito)
            return false;
        // Missing means fewer documents than statement lines, surplus means more; equal counts
        // were already turned away above.
        if (lado == LadoDivergencia::Faltando && !(fin < ofx))
            return false;
        if (lado == LadoDivergencia::Sobrando && !(fin > ofx))
            return false;
        return true;
    });
    grupos.first();
    // Counts after the filter is set, so the result is the number of groups shown.
    return grupos.recordCount();
}

int TitularContaCorrente(Transaction& tr, int idConta)
{
    const Rows r = platform::db::firstRow(tr, QStringLiteral("select id_titular from cad_conta where id_conta = :c"),
                                          {{QStringLiteral("c"), idConta}});
    return r.eof() || r[0].isNull() ? 0 : r[0].asInteger();
}

// Lists the documents behind a group's QtdeFinanceiro. The statement date, paid value and type
// pairs follow the selection in ProcuraDivergencias, and a change to one must be made in the other
// or the list will not agree with the count.
std::vector<DocumentoDivergencia> DocumentosGrupoDivergencia(Transaction& tr, int idConta, const QDate& data, const Decimal& valor,
                                                             bool debito)
{
    std::vector<DocumentoDivergencia> docs;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select mf.id_financeiro, ftp.ds_tp_pagto, mf.no_doc_cobranca, tmf.ds_motivo_financ, pe.nm_pesquisa"
                            " from mov_financeiro mf left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                            " left join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
                            " left join cad_pessoa pe on (pe.id_pessoa = mf.id_pessoa)"
                            " where mf.id_conta = :conta and mf.dt_extrato = :data and mf.vl_baixa = :valor"
                            " and mf.id_tp_mov_financ in (:t1, :t2)"),
             {{QStringLiteral("conta"), idConta},
              {QStringLiteral("data"), data},
              {QStringLiteral("valor"), platform::db::dec(valor)},
              {QStringLiteral("t1"), debito ? 1 : 2},
              {QStringLiteral("t2"), debito ? 7 : 8}});
         !r.eof(); r.next()) {
        // The left joins keep a document whose payment form, motive or person is not found, so
        // those columns may be null and become empty texts.
        const auto texto = [&r](int c) { return r[c].isNull() ? QString() : r[c].asString().trimmed(); };
        docs.push_back({r[0].asInteger(), texto(1), texto(2), texto(3), texto(4)});
    }
    return docs;
}

}  // namespace banking
