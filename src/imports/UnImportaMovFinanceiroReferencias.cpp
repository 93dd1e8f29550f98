// The registers a financial movement row names: payer or receiver, own
// company, motive group and motive, collection situation, payment form,
// current account, split type, cost groups and centres; and the movement's
// cost-centre shares. Missing registers are created on the row's unit of
// work; every name enters the statements as a bound parameter.

#include "imports/UnImportaMovFinanceiro.h"
#include "shared/UnDatas.h"
#include "imports/UnImportaOperacaoComercial.h"
#include "imports/UnImportaPessoas.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnLog.h"

#include <QDateTime>

namespace imports {

using platform::db::Params;
using platform::db::Transaction;

namespace {

struct ImfRegistro {
    const char* tabela;
    const char* chave;
    const char* nome;
    int tamanho;
    bool maiusculas;  // found by the name in capitals
};

const ImfRegistro& imfDe(ImportaMovFinanceiro::Cadastro c)
{
    static const ImfRegistro registros[] = {
        {"TAB_GRUPO_MOTIVO", "ID_GRUPO_MOTIVO", "NM_GRUPO_MOTIVO", 30, false},
        {"TAB_SITUACAO_COBRANCA", "ID_SITUACAO_COBRANCA", "DS_SITUACAO_COBRANCA", 20, false},
        {"FIX_TP_PAGTO", "ID_TP_PAGTO", "DS_TP_PAGTO", 20, true},
        {"CAD_CONTA", "ID_CONTA", "NM_CONTA", 30, true},
        {"TAB_TP_RATEIO", "ID_TP_RATEIO", "DS_TP_RATEIO", 30, true},
        {"TAB_GRUPO_CUSTO", "ID_GRUPO_CUSTO", "NM_GRUPO_CUSTO", 30, true},
    };
    return registros[int(c)];
}

}  // namespace

void ImportaMovFinanceiro::esquece()
{
    cadastros_.clear();
    // The group held may be one the undone line created.
    grupoCustoAtual_ = 0;
}

int ImportaMovFinanceiro::criaRegistro(Transaction& tr, const QString& tabela, const QString& chave, const Params& colunas)
{
    // A register that cannot be written (a name too long, a missing
    // generator) is left out; the movement keeps an empty reference.
    try {
        QString gerador = geradores_.value(tabela);
        if (gerador.isEmpty()) {
            gerador = platform::db::keyGeneratorOf(tr, tabela);
            geradores_.insert(tabela, gerador);
        }
        const int id = int(platform::db::nextKey(tr, gerador));
        Params p{{QStringLiteral("chave_nova"), id}};
        QStringList campos{chave}, marcas{QStringLiteral(":chave_nova")};
        for (const auto& [c, v] : colunas) {
            campos << c;
            marcas << QLatin1Char(':') + c.toLower();
            p.emplace_back(c.toLower(), v);
        }
        platform::db::exec(tr,
                           QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + campos.join(QLatin1Char(','))
                               + QStringLiteral(") values (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                           p);
        return id;
    } catch (const std::exception&) {
        return 0;
    }
}

int ImportaMovFinanceiro::LocalizaCadastro(Transaction& tr, Cadastro cadastro, const QString& texto, int idTitular)
{
    const ImfRegistro& r = imfDe(cadastro);
    const QString nome = texto.left(r.tamanho);
    if (nome.isEmpty())
        return 0;
    const QString procurado = r.maiusculas ? nome.toUpper() : nome;
    const QString chaveCache = QString::number(int(cadastro)) + QLatin1Char('|') + procurado;
    if (const auto i = cadastros_.constFind(chaveCache); i != cadastros_.constEnd())
        return *i;
    const QString tabela = QString::fromLatin1(r.tabela), chave = QString::fromLatin1(r.chave), campo = QString::fromLatin1(r.nome);
    int id = platform::db::scalarOr<int>(tr,
                                         QStringLiteral("select first 1 ") + chave + QStringLiteral(" from ") + tabela + QStringLiteral(" where ")
                                             + (r.maiusculas ? QStringLiteral("upper(") + campo + QLatin1Char(')') : campo)
                                             + QStringLiteral(" = :n order by ") + chave,
                                         {{"n", procurado}}, 0);
    if (id == 0) {
        Params colunas{{campo, nome}};
        if (cadastro == Cadastro::FormaPagto) {
            colunas.emplace_back(QStringLiteral("ST_USO_PDV"), QStringLiteral("N"));
            colunas.emplace_back(QStringLiteral("ST_USO_VENDEDOR"), QStringLiteral("N"));
        }
        if (cadastro == Cadastro::Conta)
            // The account of the row's own company (the first own company
            // when none is given).
            colunas.emplace_back(QStringLiteral("ID_TITULAR"),
                                 idTitular != 0 ? idTitular
                                                : platform::db::scalarOr<int>(
                                                      tr, QStringLiteral("select first 1 id_pessoa from cad_pessoa where ct_empresa = 'S'"
                                                                         " order by id_pessoa"),
                                                      {}, 0));
        id = criaRegistro(tr, tabela, chave, colunas);
        if (id == 0)
            return 0;
    }
    cadastros_.insert(chaveCache, id);
    return id;
}

int ImportaMovFinanceiro::LocalizaCentroCusto(Transaction& tr, const QString& texto, int idGrupo)
{
    const QString nome = texto.left(30);
    if (nome.isEmpty())
        return 0;
    const QString chaveCache = QStringLiteral("cc|") + nome.toUpper();
    if (const auto i = cadastros_.constFind(chaveCache); i != cadastros_.constEnd())
        return *i;
    // A centre that exists is used whatever its group.
    int id = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_centro_custo from tab_centro_custo where upper(nm_centro_custo) = :n order by id_centro_custo"),
        {{"n", nome.toUpper()}}, 0);
    if (id == 0) {
        if (idGrupo == 0)
            return 0;  // a centre belongs to a group
        id = criaRegistro(tr, QStringLiteral("TAB_CENTRO_CUSTO"), QStringLiteral("ID_CENTRO_CUSTO"),
                          {{QStringLiteral("NM_CENTRO_CUSTO"), nome}, {QStringLiteral("ID_GRUPO_CUSTO"), idGrupo}});
        if (id == 0)
            return 0;
    }
    cadastros_.insert(chaveCache, id);
    return id;
}

int ImportaMovFinanceiro::LocalizaMotivo(Transaction& tr, int idGrupo, const QString& descricao, int tipo, int* tipoMotivo,
                                         bool* tipoInvalido)
{
    *tipoInvalido = false;
    const QString ds = descricao.left(30);
    QString sql = QStringLiteral("select first 1 id_motivo_financ, id_tp_mov_financ from tab_motivo_financ where ds_motivo_financ = :d"
                                 " and id_tp_mov_financ = :t and ");
    Params p{{"d", ds}, {"t", tipo}};
    if (idGrupo != 0) {
        sql += QStringLiteral("id_grupo_motivo = :g");
        p.emplace_back("g", idGrupo);
    } else {
        sql += QStringLiteral("id_grupo_motivo is null");
    }
    if (platform::db::Rows r = platform::db::firstRow(tr, sql + QStringLiteral(" order by id_motivo_financ"), p)) {
        *tipoMotivo = r[1].asInteger();
        return r[0].asInteger();
    }
    if (tipo < 1 || tipo > 4) {
        *tipoInvalido = true;
        return 0;
    }
    *tipoMotivo = tipo;
    return criaRegistro(tr, QStringLiteral("TAB_MOTIVO_FINANC"), QStringLiteral("ID_MOTIVO_FINANC"),
                        {{QStringLiteral("DS_MOTIVO_FINANC"), ds},
                         {QStringLiteral("ID_GRUPO_MOTIVO"), idGrupo != 0 ? QVariant(idGrupo) : QVariant()},
                         {QStringLiteral("ID_TP_MOV_FINANC"), tipo}});
}

int ImportaMovFinanceiro::LocalizaEmpresa(Transaction& tr, const QString& codigo)
{
    const QString c = codigo.left(15).toUpper();
    if (c.isEmpty())
        return 0;
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_pessoa from cad_pessoa where upper(cd_pessoa) = :c and ct_empresa = 'S' order by id_pessoa"),
        {{"c", c}}, 0);
}

int ImportaMovFinanceiro::LocalizaPessoa(Transaction& tr, const QString& texto, int tipoMovimento, bool criar)
{
    const QString chave = texto.trimmed().toUpper();
    if (chave.isEmpty())
        return 0;
    // A text longer than a column cannot be what it holds (and the engine
    // refuses to compare it): 15 characters of a code, 14 of a CNPJ/CPF.
    int id = 0;
    if (chave.size() <= 15)
        id = platform::db::scalarOr<int>(
            tr, QStringLiteral("select first 1 id_pessoa from cad_pessoa where upper(cd_pessoa) = :c order by id_pessoa"), {{"c", chave}}, 0);
    if (id == 0 && opcoes_.pesquisarNomeCnpj) {
        QString digitos = SomenteLetrasNumeros(chave);
        if (digitos.size() > 14)
            digitos.clear();
        id = platform::db::scalarOr<int>(tr,
                                         QStringLiteral("select first 1 id_pessoa from cad_pessoa where upper(nm_pesquisa) = :a or "
                                                        "upper(nm_pessoa) = :b or no_cnpj_cpf = :d order by id_pessoa"),
                                         {{"a", chave.left(40)}, {"b", chave.left(50)}, {"d", digitos.isEmpty() ? QVariant() : QVariant(digitos)}},
                                         0);
    }
    if (id != 0 || !criar)
        return id;
    const bool fornecedor = tipoMovimento == 1 || tipoMovimento == 3 || tipoMovimento == 5;
    const QString nome = texto.trimmed();
    Params colunas{
        {QStringLiteral("TP_PESSOA"), QStringLiteral("J")},
        {QStringLiteral("NM_PESSOA"), nome.left(50)},
        {QStringLiteral("NM_PESQUISA"), nome.left(40)},
        {QStringLiteral("CD_PESSOA"), ProximoCodigoPessoaImportacao(tr)},
        {QStringLiteral("CT_FORNECEDOR"), fornecedor ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("CT_CLIENTE"), fornecedor ? QStringLiteral("N") : QStringLiteral("S")},
        {QStringLiteral("DT_CADASTRO"), shared::hoje()},
        {QStringLiteral("ST_ATIVO_INATIVO"), QStringLiteral("S")},
        {QStringLiteral("ST_SELECIONADO"), QStringLiteral("N")},
        {QStringLiteral("DH_LOG_INC"), shared::agoraEmpresa()},
        {QStringLiteral("ID_LOG_INC"), shared::logUser()},
    };
    for (const char* c : {"CT_EMPRESA", "CT_FABRICA", "CT_TRANSPORT", "CT_REPRESENT", "CT_FUNCIONARIO", "CT_OUTROS", "CT_OUTROS_2",
                          "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8", "CT_OUTROS_9"})
        colunas.emplace_back(QString::fromLatin1(c), QStringLiteral("N"));
    return criaRegistro(tr, QStringLiteral("CAD_PESSOA"), QStringLiteral("ID_PESSOA"), colunas);
}

void ImportaMovFinanceiro::GravaRateios(QuadroImportacao& q, Transaction& tr, int idFinanceiro, const platform::Decimal& documento)
{
    for (int k = 1; k <= 6; ++k) {
        const QString grupo = q.celulaAparada(29 + 3 * k).left(30);
        const QString centro = q.celulaAparada(30 + 3 * k).left(30);
        const QString valor = q.celulaAparada(31 + 3 * k).left(16);
        // A split without a group cell keeps the group of the last split
        // that named one, in this row or an earlier one.
        if (!grupo.isEmpty())
            grupoCustoAtual_ = LocalizaCadastro(tr, Cadastro::GrupoCusto, grupo);
        const int idCentro = LocalizaCentroCusto(tr, centro, grupoCustoAtual_);
        // A new centre needs a group (the register holds none without one):
        // before any group of the run its split is left out, and the log
        // says which and why; the document stands.
        if (!centro.isEmpty() && idCentro == 0 && grupoCustoAtual_ == 0)
            q.EscreveLog(QStringLiteral("Faltou Informação"),
                         QStringLiteral("Rateio %1 não gravado: o Centro de Custo \"%2\" não existe e não foi informado o Grupo de Custo (coluna %3)")
                             .arg(k)
                             .arg(centro)
                             .arg(29 + 3 * k));
        if (centro.isEmpty() || valor.isEmpty() || idCentro == 0)
            continue;
        const QVariant v = ConverteCelulaImportacao(valor, TipoCelula::Decimal, 31 + 3 * k);
        // A share of a principal 0 has no percentage: it is not written.
        if (documento.isZero())
            continue;
        const platform::Decimal rateio = v.value<platform::Decimal>();
        platform::db::exec(tr,
                           QStringLiteral("insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro, "
                                          "id_centro_custo, vl_rateio, po_rateio) values (:id, :f, :c, :v, :p)"),
                           {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANC_CENTRO_CUSTO_ID"))},
                            {"f", idFinanceiro},
                            {"c", idCentro},
                            {"v", platform::db::dec(rateio)},
                            {"p", platform::db::dec((rateio / documento * platform::Decimal(100)).rounded(2))}});
    }
}

}  // namespace imports
