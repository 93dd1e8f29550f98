/*
 * Switches the CT_EMPRESA flag of the person on a dataset's current row, and checks that a CNPJ
 * and a billing address exist before a settings screen opens. The questions and refusals all run
 * before the one write, so leaving early by exception leaves the row as it was. Taking the flag
 * away first demands another category, then walks a table of document kinds, counting each and
 * asking one question per kind that has rows. The write and the save callback sit in one helper
 * shared by both directions.
 */
#include "people/UnCategoriaEmpresa.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

using platform::ui::refuse;

using platform::db::DataSet;
using platform::db::DataSetState;

namespace people {

namespace {

// The categories and segments a person may keep once it is no longer one
// of our companies.
const char* const kOutrasCategorias[] = {"CT_CLIENTE",  "CT_FORNECEDOR", "CT_FABRICA",  "CT_TRANSPORT",
                                         "CT_FUNCIONARIO", "CT_REPRESENT", "CT_OUTROS",  "CT_OUTROS_2",
                                         "CT_OUTROS_3", "CT_OUTROS_4",   "CT_OUTROS_5", "CT_OUTROS_6",
                                         "CT_OUTROS_7", "CT_OUTROS_8",   "CT_OUTROS_9"};

// One kind of document that can tie a person to its role as company: the table whose presence is
// tested first, the count to run on it and the question asked when the count is above zero.
struct DocumentosEmpresa {
    // Compared as it stands with RDB$RELATION_NAME, where Firebird keeps unquoted names in upper
    // case; a lower-case entry would find no table and its question would be skipped silently.
    const char* tabela;
    const char* contagem;  // the company's id as :empresa
    const char* pergunta;
};

// The order here is the order of the questions. A new kind needs a count with the single parameter
// :empresa; the column it filters may differ, as ID_EMPRESA_CTE does for MOV_CTE.
const DocumentosEmpresa kDocumentos[] = {
    {"MOV_NF_COMERCIO", " select count(*) as qtde from mov_nf_comercio mc where mc.id_empresa = :empresa",
     "ATENÇÃO: Existem operações comerciais desta Nossa Zodurad que ficarão com acesso restrito em algumas "
     "consultar e relatórios. Confirma esta alteração?"},
    {"MOV_FINANCEIRO", " select count(*) as qtde from mov_financeiro mf where mf.id_empresa = :empresa",
     "ATENÇÃO: Existem movimentos financeiros desta Nossa Zodurad que ficarão com acesso restrito em algumas "
     "consultar e relatórios. Confirma esta alteração?"},
    {"MOV_MDF", " select count(*) as qtde from mov_mdf mm where mm.id_empresa = :empresa",
     "ATENÇÃO: Existem MDF-e desta Nossa Zodurad que ficarão com acesso restrito em algumas consultar e "
     "relatórios. Confirma esta alteração?"},
    {"MOV_CTE", " select count(*) as qtde from MOV_CTE mc where mc.ID_EMPRESA_CTE = :empresa",
     "ATENÇÃO: Existem CT-e de terceiros desta Nossa Zodurad que ficarão com acesso restrito em algumas "
     "consultar e relatórios. Confirma esta alteração?"},
    {"CAD_CHEQUE", " select count(*) as qtde from cad_cheque cc where cc.id_empresa = :empresa",
     "ATENÇÃO: Existem Cheques Pré-Datados desta Nossa Zodurad que ficarão com acesso restrito em algumas "
     "consultar e relatórios. Confirma esta alteração?"},
    {"MOV_PESAGEM", " select count(*) as qtde from mov_pesagem mp where mp.ID_EMPRESA = :empresa",
     "ATENÇÃO: Existem Registros de Pesagem desta Nossa Zodurad que ficarão com acesso restrito em algumas "
     "consultar e relatórios. Confirma esta alteração?"},
};

// Turns a No into an exception, so callers have no result to test: what follows the call runs only
// after a Yes.
void confirmaOuPara(const QString& pergunta)
{
    if (!platform::ui::askYesNo(pergunta, platform::ui::No))
        throw platform::SilentAbort{};
}

// Only an upper-case S counts as set, blanks around it ignored; null, empty, N and a lower-case s
// read as not set.
bool flag(const DataSet& pessoa, const char* campo)
{
    return pessoa.fieldValue(QString::fromLatin1(campo)).toString().trimmed() == QLatin1String("S");
}

void marcaCategoria(DataSet& pessoa, const char* valor, const std::function<void()>& salva)
{
    // edit() is called only from other states, so a row already being edited or inserted goes on
    // with its pending values.
    if (pessoa.state() != DataSetState::Edit && pessoa.state() != DataSetState::Insert)
        pessoa.edit();
    pessoa.setFieldValue(QStringLiteral("CT_EMPRESA"), QString::fromLatin1(valor));
    // An exception from salva passes straight through, so the caller's closing notice appears only
    // when the save returned.
    salva();
}

}  // namespace

void AlteraCategoriaNossaEmpresa(DataSet& pessoa, bool atribuir, const std::function<void()>& salva,
                                 platform::db::Database& conexao)
{
    const bool ehEmpresa = flag(pessoa, "CT_EMPRESA");
    if (atribuir) {
        if (ehEmpresa)
            refuse(QStringLiteral("Esta pessoa já está na categoria Nossa Zodurad"));
        confirmaOuPara(QStringLiteral(
            "ATENÇÃO: Esta pessoa passará a ter a categoria de Nossa Zodurad, permitindo a gestão própria de "
            "operações comerciais, financeiras e de estoque. Confirma esta alteração?"));
        marcaCategoria(pessoa, "S", salva);
        platform::ui::showWarning(QStringLiteral("Pronto. Esta pessoa agora está na categoria Nossa Zodurad"));
        return;
    }

    if (!ehEmpresa)
        refuse(QStringLiteral("Esta pessoa não está na categoria Nossa Zodurad."));
    // One S among the listed fields is enough. CT_EMPRESA is not in that list, so it cannot count
    // as the other category.
    bool outraCategoria = false;
    for (const char* campo : kOutrasCategorias)
        outraCategoria = outraCategoria || flag(pessoa, campo);
    if (!outraCategoria)
        refuse(QStringLiteral("Antes de cancelar a categoria Nossa Zodurad, marque alguma outra categoria ou segmento "
                              "desta pessoa para que não fique sem nenhuma categoria"));

    // Each kind of document the company already has asks on its own.
    platform::db::Transaction geral(&conexao);
    const int empresa = pessoa.fieldValue(QStringLiteral("ID_PESSOA")).toInt();
    for (const DocumentosEmpresa& d : kDocumentos) {
        // The count runs only when the table exists, because a select on a missing table would
        // fail; the && below relies on this order.
        const bool existeTabela = platform::db::exists(
            geral, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :tabela"),
            {{QStringLiteral("tabela"), QString::fromLatin1(d.tabela)}});
        if (existeTabela
            && platform::db::scalarOr<int>(geral, QString::fromLatin1(d.contagem), {{QStringLiteral("empresa"), empresa}}, 0)
                   > 0) {
            // Committed first, so the question does not wait for its answer with the transaction
            // open; the same object then serves the next kind.
            geral.commit();
            confirmaOuPara(QString::fromUtf8(d.pergunta));
        }
    }
    geral.commit();

    // Asked even when no document was found, so taking the category needs at least one Yes and at
    // most seven, six kinds plus this one.
    confirmaOuPara(QStringLiteral(
        "ATENÇÃO: Esta pessoa PERDERÁ a categoria de Nossa Zodurad, NÃO permitindo mais a gestão própria de "
        "operações comerciais, financeiras e de estoque. Confirma esta alteração?"));
    marcaCategoria(pessoa, "N", salva);
    platform::ui::showWarning(QStringLiteral("Pronto. Esta pessoa foi RETIRADA da categoria Nossa Zodurad"));
}

void VerificaConfiguracoesUninfe(int idPessoa, const QString& cnpjCpf, platform::db::Database& conexao)
{
    if (cnpjCpf.trimmed().isEmpty())
        refuse(QStringLiteral("Informe o CNPJ da Zodurad"));
    platform::db::Transaction leitura(&conexao);
    // Only addresses marked 'S' for billing count, and a single one satisfies the check.
    const int enderecos = platform::db::scalarOr<int>(
        leitura, QStringLiteral(" select count(*) from cad_end_pessoa where id_pessoa = :pessoa and st_fatura = 'S'"),
        {{QStringLiteral("pessoa"), idPessoa}}, 0);
    leitura.commit();
    if (enderecos == 0)
        refuse(QStringLiteral("Informe o Endereço de Faturamento da Zodurad"));
}

}  // namespace people
