/*
 * Decides whether a document's tax codes fit its direction, destination, recipient and amounts,
 * and stops the calculation when they don't. The overloads that take a document or line id load a
 * snapshot through leCabecalho and leItens, pass it to the check of the same name, and give the
 * answer to ExigeValidacaoCST, which throws on a refusal. The checks return at their first
 * refusal, whereas ValidaCFOP keeps the last message. Loading uses the connection's default
 * transaction, which must exist beforehand. Working fields are filled by reference, so values set
 * before a refusal remain with the caller.
 */
#include "fiscal/UnValidacoesCST.h"

#include "platform/core/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"

#include <stdexcept>

#include <QStringList>
#include <initializer_list>

using platform::Decimal;
using platform::db::Database;
using platform::db::Rows;
using platform::ui::Icon;

namespace fiscal {

namespace {

bool umDe(int valor, std::initializer_list<int> lista)
{
    for (int v : lista)
        if (v == valor)
            return true;
    return false;
}

// The comparison is exact: case and surrounding blanks count, so a padded code is not found in the
// list.
bool umDe(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* v : lista)
        if (valor == QLatin1String(v))
            return true;
    return false;
}

bool umDe(QChar c, const char* digitos) { return QLatin1String(digitos).contains(c); }

// Zero and negative amounts both count as absent, so the amount checks below react only to values
// above zero.
bool positivo(Decimal valor) { return valor > Decimal(); }

// Kinds 4 and 6 count as exits here, while the direction test in ValidaCFOP looks at kind 2 alone.
bool saidaCST(int tpMovEstoque) { return umDe(tpMovEstoque, {2, 4, 6}); }

// Starts with its own full stop, so the message it is added to must end without one.
QString vide(int noItem) { return QStringLiteral(". Vide item %1 dos produtos").arg(noItem); }

RecusaCST aviso(const QString& mensagem) { return RecusaCST{mensagem, Icon::Warning}; }

}  // namespace

// The order of the tests sets their priority. CFOP 6102 on an entry (kind 1) inside the state
// (situation 1) first gets the entry message, then the in-state message replaces it, and that one
// is returned.
QString ValidaCFOP(const QString& cfop, int situacaoEstado, const QString& cdProduto, int tipo, int tpMovEstoque)
{
    if (tipo != CFOPNatureza && tipo != CFOPProdutos)
        return QString();
    const bool natureza = tipo == CFOPNatureza;
    // Picks between the wording for the operation type and the wording for products; fromUtf8 is
    // needed because the literals hold accented letters.
    auto escolhe = [natureza](const char* daNatureza, const char* dosProdutos) {
        return QString::fromUtf8(natureza ? daNatureza : dosProdutos);
    };

    // Must stay ahead of cfop.at(0), which needs at least one character. This is the only test
    // that returns at once.
    if (cfop.trimmed().isEmpty())
        return natureza ? QStringLiteral("Informe o CFOP desta Natureza de Operação")
                        : QStringLiteral("Não Foi informado o CFOP do Produto: ") + cdProduto;

    // Each failing check replaces the message: the last one is what the
    // user reads.
    QString mensagem;
    // The first character and the length come from the untrimmed text, so a caller that wants
    // blanks ignored has to trim first.
    const QChar primeiro = cfop.at(0);
    if (cfop.length() != 4)
        mensagem = escolhe("A CFOP desta Natureza de Operação deve conter 4 dígitos",
                           "A CFOP dos produtos deve conter 4 dígitos");
    if (!umDe(primeiro, "123567"))
        mensagem = escolhe("CFOP deve Iniciar com 1, 2, 3, 5, 6 ou 7",
                           "CFOP dos produtos para esta operação devem Iniciar com 1, 2, 3, 5, 6 ou 7");
    if (tpMovEstoque == 1 && !umDe(primeiro, "123"))
        mensagem = escolhe("CFOP para Entrada deve Iniciar com 1, 2 ou 3",
                           "CFOP dos produtos para documentos de Entrada devem Iniciar com 1, 2 ou 3");
    if (tpMovEstoque == 2 && !umDe(primeiro, "567"))
        mensagem = escolhe("CFOP para Saída deve Iniciar com 5, 6 ou 7",
                           "CFOP dos produtos para documentos de Saída devem Iniciar com 5, 6 ou 7");
    // Each destination accepts one entry digit and one exit digit: 1 or 5 inside the state, 2 or 6
    // for another state, 3 or 7 abroad. Situation 0 skips all three tests, which
    // ExplicaDestinoCFOP relies on.
    if (situacaoEstado == 1 && !umDe(primeiro, "15"))
        mensagem = escolhe("CFOP para Dentro do Estado deve iniciar com 1 ou 5",
                           "CFOP dos produtos de documentos para Dentro do Estado devem iniciar com 1 ou 5");
    if (situacaoEstado == 2 && !umDe(primeiro, "26"))
        mensagem = escolhe("CFOP para Fora do Estado deve iniciar com 2 ou 6",
                           "CFOP dos produtos de documentos para Fora do Estado devem iniciar com 2 ou 6");
    if (situacaoEstado == 3 && !umDe(primeiro, "37"))
        mensagem = escolhe("CFOP para Fora do País deve iniciar com 3 ou 7",
                           "CFOP dos produtos de documentos para Fora do País devem iniciar com 3 ou 7");
    return mensagem;
}

ResultadoCST ExigeCSTouCSOSN(const DocumentoValidacaoCST& documento, CamposValidacaoCST& campos)
{
    campos.sST_SAIDA_DEVOLUCAO =
        saidaCST(documento.idTpMovEstoque) && documento.idFinalidadeNFe == FinalidadeDevolucao ? QStringLiteral("S")
                                                                                            : QStringLiteral("N");

    // A document entered from the other party's invoice carries the codes
    // that party used, whatever our company's regime: all CST or all CSOSN.
    if (documento.stNotaEmpresa == QLatin1String("N")) {
        // The counts are compared with the number of lines. With 3 lines, 2 having a CST and none
        // a CSOSN, c is 2 and below 3, so the CST is asked for on all products. A mixture is
        // refused before completeness is looked at.
        const int n = int(documento.itens.size());
        int c = 0;
        int s = 0;
        for (const ItemValidacaoCST& item : documento.itens) {
            // These flags mean "column not null", so an empty but non-null code still counts as
            // present.
            c += item.temSituacaoTributaria ? 1 : 0;
            s += item.temCSOSN ? 1 : 0;
        }
        if (c > 0 && s > 0)
            return aviso(QStringLiteral("Informe apenas o CST ou apenas o CSOSN dos produtos."));
        if (c > 0 && c < n)
            return aviso(QStringLiteral("Informe o CST de todos os produtos."));
        if (s > 0 && s < n)
            return aviso(QStringLiteral("Informe o CSOSN de todos os produtos."));
        // At this point s is either 0 or equal to n. A document with no lines, or with no codes at
        // all, passes and gets "N".
        campos.sST_OPERACAO_SIMPLES_NACIONAL = s > 0 ? QStringLiteral("S") : QStringLiteral("N");
        return std::nullopt;
    }
    // For other documents the company's regime alone decides; the lines are not examined, and an
    // empty stNotaEmpresa also leads here.
    campos.sST_OPERACAO_SIMPLES_NACIONAL =
        documento.idRegimeTributarioEmpresa == RegimeSimplesNacional ? QStringLiteral("S") : QStringLiteral("N");
    return std::nullopt;
}

int SituacaoEstadoDocumento(platform::db::Transaction& tr, int idCidade, int idEmpresa)
{
    // The inner join drops a city whose state is not registered, which then reads as no city.
    // "first 1" keeps the subquery to a single value when the company has several billing
    // addresses, since a scalar subquery may not return more.
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select te.id_st_estado, te.sg_estado,"
                       " (select first 1 ce.sg_estado from cad_end_pessoa ee inner join tab_cidade ce"
                       " on (ce.id_cidade = ee.id_cidade) where ee.id_pessoa = :empresa and ee.st_fatura = 'S')"
                       " from tab_cidade tc inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                       " where tc.id_cidade = :cidade"),
        {{QStringLiteral("empresa"), idEmpresa}, {QStringLiteral("cidade"), idCidade}});
    if (r.eof())
        return 0;
    const int tipo = r[0].asInteger();
    const QString daEmpresa = r[2].asString().trimmed().toUpper();
    // Abroad is settled before the states are compared, and without a billing state there is
    // nothing to compare with, so the state's own kind stands.
    if (tipo == 3 || daEmpresa.isEmpty())
        return tipo;
    // Both abbreviations are trimmed and put in upper case, so padding or letter case can't make
    // the home state look like another one.
    return r[1].asString().trimmed().toUpper() == daEmpresa ? 1 : 2;
}

QString ExplicaDestinoCFOP(const QString& mensagem, const QString& cfop, const QString& cdProduto, int tipo, int tpMovEstoque)
{
    // Runs the check again with situation 0, which leaves out the destination tests; the same
    // message means the destination played no part. For 6102 on an exit inside the state the
    // second run is empty, so the explanation is added. The other arguments must equal those of
    // the first call, or the texts differ for another reason.
    if (mensagem.isEmpty() || ValidaCFOP(cfop, 0, cdProduto, tipo, tpMovEstoque) == mensagem)
        return mensagem;
    return mensagem + QStringLiteral("\rO destino é o estado da cidade do documento: dentro do estado quando é o do "
                                     "endereço de faturamento da Nossa Zodurad (Pessoas), fora do país quando o "
                                     "estado tem o tipo EXTERIOR (Tabelas > Estados).");
}

ResultadoCST ValidaCFOPLocalizacao(const DocumentoValidacaoCST& documento)
{
    const QString cfop = documento.cdCFOPNatureza.trimmed();
    // An operation type without a CFOP passes, so the "Informe o CFOP" message can't come from
    // this check.
    if (cfop.isEmpty())
        return std::nullopt;
    // The direction comes from the operation type's movement kind, not from the document's own as
    // in ValidaCFOPItens.
    const QString mensagem =
        ValidaCFOP(cfop, documento.situacaoEstado, QString(), CFOPNatureza, documento.idTpMovEstoqueNatureza);
    // A recipient who is not an ICMS contributor (a final consumer) is not
    // held to the CFOP's destination digit.
    if (mensagem.isEmpty() || documento.contribuinteICMS != QLatin1String("S"))
        return std::nullopt;
    return RecusaCST{ExplicaDestinoCFOP(mensagem, cfop, QString(), CFOPNatureza, documento.idTpMovEstoqueNatureza),
                     Icon::Error};
}

ResultadoCST ValidaCFOPItens(const DocumentoValidacaoCST& documento, CamposValidacaoCST& campos)
{
    for (const ItemValidacaoCST& item : documento.itens) {
        // Only a truly empty CFOP is skipped; one made of blanks goes on and gets the missing-CFOP
        // message naming the product.
        if (item.cdCFOP.isEmpty())
            continue;
        // Each line with a CFOP overwrites the field, so a later fitting line clears an earlier
        // message when the recipient is not a contributor. If no line has a CFOP, the field keeps
        // its earlier value.
        campos.sMensagem = ValidaCFOP(item.cdCFOP, documento.situacaoEstado, item.cdProduto, CFOPProdutos,
                                      documento.idTpMovEstoque);
        // The field keeps the short message, while the refusal carries the version with the
        // destination explained.
        if (!campos.sMensagem.isEmpty() && documento.contribuinteICMS == QLatin1String("S"))
            return RecusaCST{ExplicaDestinoCFOP(campos.sMensagem, item.cdCFOP, item.cdProduto, CFOPProdutos,
                                                documento.idTpMovEstoque),
                             Icon::Error};
    }
    return std::nullopt;
}

// Tests run from code to amounts and the first failure is the one told: CST 40 with both a base
// and an ICMS amount is refused for the base alone. Amounts are only forbidden, never demanded, so
// a line with all amounts at zero passes once its code is valid.
ResultadoCST ValidaCSTICMSItem(const ItemValidacaoCST& item)
{
    const int cst = item.idTributICMS;
    const QString codigo = QString::number(cst);
    const QString sufixo = vide(item.noItem);

    // The flag is needed because a null CST also reads as 0, which is a valid code. A line with
    // only a CSOSN passes this test and is then judged as CST 0.
    if (!item.temTributICMS && item.cdCSOSN.isEmpty())
        return aviso(QStringLiteral("Informe o CST ou CSOSN do item %1").arg(item.noItem));
    if (!umDe(cst, {0, 1, 2, 10, 11, 12, 13, 14, 15, 20, 21, 30, 40, 41, 50, 51, 52, 53, 60, 61, 70, 71, 72, 73, 74, 75, 90}))
        return aviso(QStringLiteral("O CST ( ") + codigo + QStringLiteral(" ) do ICMS dos produtos é inválido") + sufixo);

    // Codes that may carry the line's own ICMS base and amount. CST 60 with a base of 100 is
    // refused by the next test.
    const bool tributado = umDe(cst, {0, 10, 20, 51, 70, 90});
    // Codes that may carry substitution amounts. The two sets overlap without being equal: 30
    // allows substitution but no own ICMS, while 20 and 51 allow own ICMS but no substitution.
    const bool comST = umDe(cst, {10, 30, 70, 90});
    if (!tributado && positivo(item.vlBaseTotalICMS))
        return aviso(QStringLiteral("Não permite Valor da BC do ICMS para CST do ICMS ") + codigo + sufixo);
    // Both deferred amounts belong to CST 51 alone; each has its own test and message.
    if (cst != 51 && positivo(item.vlICMSOp))
        return aviso(QStringLiteral("O ICMS Diferido só pode ser utilizado com o CST 51") + sufixo);
    if (cst != 51 && positivo(item.vlICMSDif))
        return aviso(QStringLiteral("Não permite Valor do ICMS Diferido da Operação para CST do ICMS ") + codigo + sufixo);
    if (!tributado && positivo(item.vlICMS))
        return aviso(QStringLiteral("Não permite Valor do ICMS para CST do ICMS ") + codigo + sufixo);
    if (!comST && positivo(item.vlBaseICMSSubst))
        return aviso(QStringLiteral("Não permite Valor da BC do ICMS ST para CST do ICMS ") + codigo + sufixo);
    if (!comST && positivo(item.vlICMSSubst))
        return aviso(QStringLiteral("Não permite Valor do ICMS ST para CST do ICMS ") + codigo + sufixo);
    return std::nullopt;
}

// The CSOSN counterpart of ValidaCSTICMSItem, with a recipient test at the end. For a
// non-contributor on movement kind 2, CSOSN 101 with CFOP 5102 is refused, but the same line with
// CFOP 5915 passes.
ResultadoCST ValidaCSOSNItens(const ItemValidacaoCST& item, const QString& contribuinteICMS, int tpMovEstoque)
{
    const QString& csosn = item.cdCSOSN;
    const QString sufixo = vide(item.noItem);

    // An empty CSOSN is refused here too, so the tests below can count on a listed code.
    if (!umDe(csosn, {"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"}))
        return aviso(QStringLiteral("O CSOSN do item %1 não é válido. Deve ser 101, 102, 103, 201, 202, 203, 300, 400, 500 ou 900.")
                         .arg(item.noItem));
    // Only 900 may carry an own ICMS base; 201, 202 and 203 may carry substitution values but not
    // this one.
    if (csosn != QLatin1String("900") && positivo(item.vlBaseTotalICMS))
        return aviso(QStringLiteral("Não permite Valor da BC do ICMS para CSOSN ") + csosn + sufixo);

    const bool comST = umDe(csosn, {"201", "202", "203", "900"});
    if (!comST && positivo(item.vlBaseICMSSubst))
        return aviso(QStringLiteral("Não permite Valor da BC do ICMS ST para CSOSN ") + csosn + sufixo);
    if (!comST && positivo(item.vlICMSSubst))
        return aviso(QStringLiteral("Não permite Valor do ICMS ST para CSOSN ") + csosn + sufixo);

    // Goods leaving for someone who is not a contributor take a CSOSN
    // without ICMS credit, except when they go out or come back for a
    // demonstration or a repair.
    if (contribuinteICMS != QLatin1String("S") && !umDe(csosn, {"102", "103", "300", "400", "500"}) && saidaCST(tpMovEstoque)
        && !umDe(item.cdCFOP, {"5915", "5916", "6915", "6916", "5912", "5913"}))
        return aviso(QStringLiteral("O CSOSN  ") + csosn + QStringLiteral(" utilizado no item ") + QString::number(item.noItem)
                     + QStringLiteral(" é incompatível na operação com Não Contribuinte. Os códigos aceitos são 102, 103, "
                                      "300, 400 e 500."));
    return std::nullopt;
}

ResultadoCST ValidaCSOSNRegraICMS(const QString& cdCSOSNRegra, const QString& dsRegraICMS, Decimal poCreditoICMS)
{
    // The rule's code is trimmed here, unlike a line's code in ValidaCSOSNItens, so blanks alone
    // count as missing.
    const QString csosn = cdCSOSNRegra.trimmed();
    if (csosn.isEmpty())
        return aviso(QStringLiteral("Informe o CSOSN da Regra de Cálculo do ICMS: ") + dsRegraICMS);
    // An empty percentage is read as zero, so a company without one is refused in the same way as
    // one with 0.
    if (csosn == QLatin1String("101") && poCreditoICMS.isZero())
        return aviso(QStringLiteral("Informe a % do crédito do ICMS da nossa empresa."));
    return std::nullopt;
}

// The message is shown before the throw because the abort itself carries no text. Code after a
// call to this runs only when the check had nothing to refuse.
void ExigeValidacaoCST(const ResultadoCST& resultado)
{
    if (!resultado)
        return;
    platform::ui::messageBox(resultado->mensagem, resultado->icone);
    throw platform::SilentAbort{};
}

// ---- Reading the values ----

namespace {

// These readers find columns by name, so an alias such as TP_MOV_NATUREZA has to be changed in the
// statement and in the reading code together.
QString textoCST(const Rows& q, const char* coluna) { return q[coluna].asString(); }
int inteiroCST(const Rows& q, const char* coluna) { return q[coluna].asInteger(); }
Decimal valorCST(const Rows& q, const char* coluna) { return q[coluna].asDecimal(); }
// Keeps null apart from 0 or empty text, which the other readers can't do.
bool nulo(const Rows& q, const char* coluna) { return q[coluna].isNull(); }

// The statement on the connection's default transaction.
Rows abreValidacao(Database& database, const QString& sql, const platform::db::Params& params)
{
    // A connection without a default transaction ends in a DatabaseError here, before the pointer
    // is dereferenced. leCabecalho depends on this when it dereferences the same pointer later.
    platform::db::Transaction* tr = database.defaultTransaction();
    if (!tr)
        throw platform::db::DatabaseError(QStringLiteral("Query has no transaction"));
    return platform::db::open(*tr, sql, params);
}

// The header with its operation type, company, recipient and the state of
// its city; `filtro` selects the document by its key or by one of its lines.
void leCabecalho(DocumentoValidacaoCST& d, const QString& filtro, const char* parametro, int chave, Database& database)
{
    // filtro becomes part of the SQL text, so it must be fixed text from the code; the key is
    // bound separately, under a name that must match the placeholder in filtro. The left joins
    // keep the header even when the operation type, company or recipient is missing.
    Rows q = abreValidacao(database,
                           QStringLiteral(
                 "select mc.ID_NF_COMERCIO, mc.ID_TP_MOV_ESTOQUE, mc.ID_MODELO_DOC_FISCAL, mc.ID_EMPRESA,"
                 " mc.ID_DESTINATARIO_REMETENTE, tno.ID_TP_MOV_ESTOQUE as TP_MOV_NATUREZA, tno.ID_FINALIDADE_NFE,"
                 " tno.ID_MODELO_DOC_FISCAL as MODELO_NATUREZA, tno.ST_NOTA_EMPRESA, tno.CD_CFOP,"
                 " emp.ID_REGIME_TRIBUTARIO, emp.PO_CREDITO_ICMS, dest.CT_CONTRIBUINTE_ICMS, mc.ID_CIDADE"
                 " from mov_nf_comercio mc"
                 " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                 " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                 " left join cad_pessoa dest on (dest.id_pessoa = mc.id_destinatario_remetente)"
                 " where ")
             + filtro,
                           {{QLatin1String(parametro), chave}});
    // The value stays at its defaults, and idNfComercio left at 0 is how the loaders recognise
    // that nothing was found.
    if (q.eof())
        return;
    d.idNfComercio = inteiroCST(q, "ID_NF_COMERCIO");
    d.idTpMovEstoque = inteiroCST(q, "ID_TP_MOV_ESTOQUE");
    d.idModeloDocFiscal = inteiroCST(q, "ID_MODELO_DOC_FISCAL");
    d.idEmpresa = inteiroCST(q, "ID_EMPRESA");
    d.idDestinatarioRemetente = inteiroCST(q, "ID_DESTINATARIO_REMETENTE");
    d.idTpMovEstoqueNatureza = inteiroCST(q, "TP_MOV_NATUREZA");
    d.idFinalidadeNFe = inteiroCST(q, "ID_FINALIDADE_NFE");
    d.idModeloDocFiscalNatureza = inteiroCST(q, "MODELO_NATUREZA");
    d.stNotaEmpresa = textoCST(q, "ST_NOTA_EMPRESA");
    d.cdCFOPNatureza = textoCST(q, "CD_CFOP").trimmed();
    d.idRegimeTributarioEmpresa = inteiroCST(q, "ID_REGIME_TRIBUTARIO");
    d.poCreditoICMS = valorCST(q, "PO_CREDITO_ICMS");
    d.contribuinteICMS = textoCST(q, "CT_CONTRIBUINTE_ICMS");
    // Has to follow the assignment of idEmpresa, which it passes on to find the company's billing
    // state.
    d.situacaoEstado = SituacaoEstadoDocumento(*database.defaultTransaction(), inteiroCST(q, "ID_CIDADE"), d.idEmpresa);
}

void leItens(DocumentoValidacaoCST& d, const QString& filtro, const char* parametro, int chave, Database& database)
{
    // The left join keeps lines whose product is not registered. The line id breaks ties between
    // equal NO_ITEM values, so the first refused line is the same on each run over the same data.
    Rows q = abreValidacao(database,
                           QStringLiteral(
                 "select mci.ID_NF_COMERCIO_ITEM, mci.NO_ITEM, mci.ID_PRODUTO, cp.CD_PRODUTO, mci.ID_TRIBUT_ICMS,"
                 " mci.CD_CSOSN, mci.CD_SITUACAO_TRIBUTARIA, mci.CD_CFOP, mci.VL_BASE_TOTAL_ICMS, mci.VL_ICMS,"
                 " mci.VL_ICMS_OP, mci.VL_ICMS_DIF, mci.VL_BASE_ICMS_SUBST, mci.VL_ICMS_SUBST"
                 " from mov_nf_comercio_item mci"
                 " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                 " where ")
             + filtro + QStringLiteral(" order by mci.NO_ITEM, mci.ID_NF_COMERCIO_ITEM"),
                           {{QLatin1String(parametro), chave}});
    for (; !q.eof(); q.next()) {
        ItemValidacaoCST i;
        i.idNfComercioItem = inteiroCST(q, "ID_NF_COMERCIO_ITEM");
        i.noItem = inteiroCST(q, "NO_ITEM");
        i.idProduto = inteiroCST(q, "ID_PRODUTO");
        i.cdProduto = textoCST(q, "CD_PRODUTO");
        i.idTributICMS = inteiroCST(q, "ID_TRIBUT_ICMS");
        // Recorded beside the integer because 0 alone could mean either CST 0 or a null column.
        i.temTributICMS = !nulo(q, "ID_TRIBUT_ICMS");
        i.cdCSOSN = textoCST(q, "CD_CSOSN");
        i.temCSOSN = !nulo(q, "CD_CSOSN");
        i.temSituacaoTributaria = !nulo(q, "CD_SITUACAO_TRIBUTARIA");
        i.cdCFOP = textoCST(q, "CD_CFOP");
        i.vlBaseTotalICMS = valorCST(q, "VL_BASE_TOTAL_ICMS");
        i.vlICMS = valorCST(q, "VL_ICMS");
        i.vlICMSOp = valorCST(q, "VL_ICMS_OP");
        i.vlICMSDif = valorCST(q, "VL_ICMS_DIF");
        i.vlBaseICMSSubst = valorCST(q, "VL_BASE_ICMS_SUBST");
        i.vlICMSSubst = valorCST(q, "VL_ICMS_SUBST");
        d.itens.push_back(std::move(i));
    }
}

}  // namespace

DocumentoValidacaoCST CarregaValidacaoCST(int idNfComercio, Database& database)
{
    DocumentoValidacaoCST d;
    leCabecalho(d, QStringLiteral("mc.id_nf_comercio = :documento"), "documento", idNfComercio, database);
    // The lines are read only when the header exists, so an unknown document costs one statement.
    if (d.idNfComercio != 0)
        leItens(d, QStringLiteral("mci.id_nf_comercio = :documento"), "documento", idNfComercio, database);
    return d;
}

DocumentoValidacaoCST CarregaValidacaoCSTItem(int idNfComercioItem, Database& database)
{
    DocumentoValidacaoCST d;
    // For an unknown line the subquery gives null, which equals no key, so no header is found and
    // the line statement is skipped.
    leCabecalho(d,
                QStringLiteral("mc.id_nf_comercio = (select i.id_nf_comercio from mov_nf_comercio_item i"
                               " where i.id_nf_comercio_item = :item)"),
                "item", idNfComercioItem, database);
    if (d.idNfComercio != 0)
        leItens(d, QStringLiteral("mci.id_nf_comercio_item = :item"), "item", idNfComercioItem, database);
    return d;
}

// ---- The routines the calculation calls ----

void ExigeCSTouCSOSN(int idNfComercio, CamposValidacaoCST& campos, Database& database)
{
    // The inner call picks the overload that takes a loaded document. campos is filled before any
    // throw, so the caller sees its values even when the calculation ends here.
    ExigeValidacaoCST(ExigeCSTouCSOSN(CarregaValidacaoCST(idNfComercio, database), campos));
}

void ValidaCFOPLocalizacao(int idNfComercio, Database& database)
{
    ExigeValidacaoCST(ValidaCFOPLocalizacao(CarregaValidacaoCST(idNfComercio, database)));
}

void ValidaCFOPItens(int idNfComercio, CamposValidacaoCST& campos, Database& database)
{
    ExigeValidacaoCST(ValidaCFOPItens(CarregaValidacaoCST(idNfComercio, database), campos));
}

void ValidaCSTICMSItem(int idNfComercioItem, Database& database)
{
    const DocumentoValidacaoCST d = CarregaValidacaoCSTItem(idNfComercioItem, database);
    // An unknown line reads as one without CST or CSOSN.
    ExigeValidacaoCST(ValidaCSTICMSItem(d.itens.empty() ? ItemValidacaoCST{} : d.itens.front()));
}

void ValidaCSOSNItens(int idNfComercioItem, Database& database)
{
    const DocumentoValidacaoCST d = CarregaValidacaoCSTItem(idNfComercioItem, database);
    // An unknown line becomes a default item with an empty CSOSN, so it is refused as invalid,
    // with 0 as its item number.
    ExigeValidacaoCST(ValidaCSOSNItens(d.itens.empty() ? ItemValidacaoCST{} : d.itens.front(), d.contribuinteICMS,
                                       d.idTpMovEstoque));
}

void ValidaCSOSNRegraICMS(int idRegraICMS, int idEmpresa, Database& database)
{
    // rdb$database holds exactly one row, so with the left joins this gives a row even when the
    // rule or the company doesn't exist, and no end-of-rows test is needed.
    const Rows q = abreValidacao(database,
                                 QStringLiteral("select tri.CD_CSOSN, tri.DS_REGRA_ICMS, emp.PO_CREDITO_ICMS"
                                                " from rdb$database"
                                                " left join tab_regra_icms tri on (tri.id_regra_icms = :regra)"
                                                " left join cad_pessoa emp on (emp.id_pessoa = :empresa)"),
                                 {{"regra", idRegraICMS}, {"empresa", idEmpresa}});
    // An unknown rule reads as an empty CSOSN and is refused as missing; an unknown company reads
    // as 0 %, which matters only for CSOSN 101.
    ExigeValidacaoCST(ValidaCSOSNRegraICMS(textoCST(q, "CD_CSOSN"), textoCST(q, "DS_REGRA_ICMS"), valorCST(q, "PO_CREDITO_ICMS")));
}

}  // namespace fiscal
