#include "people/UnPerfilEFD.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QVariant>

using platform::db::Params;
using platform::db::Rows;

namespace people {

namespace {

std::optional<int> inteiroOpcional(const platform::db::Field& f)
{
    if (f.isNull() || f.asString().trimmed().isEmpty())
        return std::nullopt;
    return f.asString().trimmed().toInt();
}

QVariant opcional(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant chave(int v) { return v > 0 ? QVariant(v) : QVariant(); }
QVariant texto(const QString& v)
{
    const QString t = v.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

PerfilEFD CarregaPerfilEFD(int idNossaEmpresa)
{
    PerfilEFD p;
    auto& c = shared::mainConnection();
    const Rows q = platform::db::firstRow(
        c.IBT_Gen,
        QStringLiteral(
            "select CD_PERFIL_EFD, CD_ATIVIDADE_EFD, ID_CONTABILISTA, ID_ESCRITORIO_CONTAB, NO_IND_NAT_PJ,"
        " NO_COD_INC_TRIB, NO_IND_APRO_CRED, NO_COD_TIPO_CONT, NO_IND_REG_CUM, CD_CONTRIB_PREVIDENCIA, CD_INC_TRIB,"
        " VL_REC_TOT, VL_REC_ATIV, VL_REC_DEMAIS_ATIV, CD_CONTABIL_PROD_INVENT, ST_BLOCO_K, ST_BLOCO_H,"
        " NO_CAMPO_REG_M200, CD_RECEITA_PIS, CD_CONTRIBUICAO_SOCIAL_PIS, NO_CAMPO_REG_M600, CD_RECEITA_COFINS,"
        " CD_CONTRIBUICAO_SOCIAL_COFINS from CAD_PESSOA_EFD where ID_NOSSA_EMPRESA = :id"),
        {{QStringLiteral("id"), idNossaEmpresa}});
    if (q.eof())
        return p;
    auto f = [&](const char* n) { return q[n]; };
    const QString perfil = f("CD_PERFIL_EFD").asString().trimmed();
    p.perfil = perfil == QLatin1String("B") || perfil == QLatin1String("C") ? perfil : QStringLiteral("A");
    const int atividade = f("CD_ATIVIDADE_EFD").asString().trimmed().toInt();
    p.atividade = (atividade >= 0 && atividade <= 4) || atividade == 9 ? atividade : 0;
    p.idContabilista = std::max(0, f("ID_CONTABILISTA").asInteger());
    p.idEscritorio = std::max(0, f("ID_ESCRITORIO_CONTAB").asInteger());
    p.naturezaPJ = inteiroOpcional(f("NO_IND_NAT_PJ"));
    p.incidenciaTributaria = inteiroOpcional(f("NO_COD_INC_TRIB"));
    p.apropriacaoCreditos = inteiroOpcional(f("NO_IND_APRO_CRED"));
    p.tipoContribuicao = inteiroOpcional(f("NO_COD_TIPO_CONT"));
    p.regimeCumulativo = inteiroOpcional(f("NO_IND_REG_CUM"));
    p.incidenciaPrevidencia = inteiroOpcional(f("CD_INC_TRIB"));
    p.codigoReceitaPrevidencia = f("CD_CONTRIB_PREVIDENCIA").asString().trimmed();
    p.codigoContabilInventario = f("CD_CONTABIL_PROD_INVENT").asString().trimmed();
    p.receitaPIS = f("CD_RECEITA_PIS").asString().trimmed();
    p.receitaCOFINS = f("CD_RECEITA_COFINS").asString().trimmed();
    p.blocoK = f("ST_BLOCO_K").asString().trimmed() == QLatin1String("S");
    p.blocoH = f("ST_BLOCO_H").asString().trimmed() == QLatin1String("S");
    p.receitaTotal = f("VL_REC_TOT").asDecimal();
    p.receitaAtividade = f("VL_REC_ATIV").asDecimal();
    p.receitaDemais = f("VL_REC_DEMAIS_ATIV").asDecimal();
    p.campoM200 = f("NO_CAMPO_REG_M200").asInteger();
    p.campoM600 = f("NO_CAMPO_REG_M600").asInteger();
    p.contribuicaoSocialPIS = f("CD_CONTRIBUICAO_SOCIAL_PIS").asInteger();
    p.contribuicaoSocialCOFINS = f("CD_CONTRIBUICAO_SOCIAL_COFINS").asInteger();
    return p;
}

VersoesEFD CarregaVersoesEFD()
{
    VersoesEFD v;
    auto& c = shared::mainConnection();
    const Rows q = platform::db::firstRow(c.IBT_Gen, QStringLiteral("select no_versao_sped, DT_ALT_INC_CTA, no_versao_sped_contrib"
                                                                     " from tab_parametro order by id_parametro"));
    if (q.eof())
        return v;
    v.versaoFiscal = q[0].asString().trimmed().toInt();
    v.versaoContribuicoes = q[2].asString().trimmed().toInt();
    const QDate data = q[1].value().toDate();
    if (data.isValid() && data > QDate(1899, 12, 30))
        v.alteracaoPlanoContas = data;
    return v;
}

ResponsavelSintegra CarregaResponsavelSintegra(int idNossaEmpresa)
{
    ResponsavelSintegra r;
    const platform::db::Rows linha = platform::db::open(
        shared::mainConnection().IBT_Gen,
        QStringLiteral("select nm_pessoa_sintegra, ds_fone_sintegra from cad_pessoa where id_pessoa = :id"),
        {{QStringLiteral("id"), idNossaEmpresa}});
    if (!linha.eof()) {
        r.nome = linha[0].asString();
        r.fone = linha[1].asString();
    }
    return r;
}

void GravaPerfilEFD(int idNossaEmpresa, const PerfilEFD& p, const VersoesEFD& versoes,
                    const std::optional<ResponsavelSintegra>& responsavel)
{
    auto& c = shared::mainConnection();
    const bool existe = platform::db::exists(c.IBT_Gen, QStringLiteral("select 1 from cad_pessoa_efd where id_nossa_empresa = :id"),
                                             {{QStringLiteral("id"), idNossaEmpresa}});

    const QString perfil =
        p.perfil == QLatin1String("B") || p.perfil == QLatin1String("C") ? p.perfil : QStringLiteral("A");
    const QString colunas = QStringLiteral(
        "CD_PERFIL_EFD, CD_ATIVIDADE_EFD, ID_CONTABILISTA, ID_ESCRITORIO_CONTAB, NO_IND_NAT_PJ, NO_COD_INC_TRIB,"
        " NO_IND_APRO_CRED, NO_COD_TIPO_CONT, NO_IND_REG_CUM, CD_CONTRIB_PREVIDENCIA, CD_INC_TRIB, VL_REC_TOT,"
        " VL_REC_ATIV, VL_REC_DEMAIS_ATIV, ST_BLOCO_K, ST_BLOCO_H, CD_CONTABIL_PROD_INVENT, NO_CAMPO_REG_M200,"
        " CD_RECEITA_PIS, CD_CONTRIBUICAO_SOCIAL_PIS, NO_CAMPO_REG_M600, CD_RECEITA_COFINS,"
        " CD_CONTRIBUICAO_SOCIAL_COFINS");
    const QStringList nomes = colunas.split(QLatin1Char(','));
    QStringList parametros;
    for (const QString& n : nomes)
        parametros << QLatin1Char(':') + n.trimmed();
    QString sql;
    Params valores;
    if (existe) {
        QStringList atribuicoes;
        for (const QString& n : nomes)
            atribuicoes << n.trimmed() + QStringLiteral(" = :") + n.trimmed();
        sql = QStringLiteral("update cad_pessoa_efd set ") + atribuicoes.join(QStringLiteral(", "))
              + QStringLiteral(" where id_nossa_empresa = :ID_NOSSA_EMPRESA");
    } else {
        sql = QStringLiteral("insert into cad_pessoa_efd (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, ") + colunas
              + QStringLiteral(") values (:ID_PESSOA_EFD, :ID_NOSSA_EMPRESA, ") + parametros.join(QStringLiteral(", "))
              + QLatin1Char(')');
        valores.emplace_back(QStringLiteral("ID_PESSOA_EFD"),
                             int(platform::db::nextKey(c.IBT_Gen, QStringLiteral("GEN_CAD_PESSOA_EFD_ID"))));
    }
    auto poe = [&](const char* n, const QVariant& v) { valores.emplace_back(QString::fromLatin1(n), v); };
    poe("ID_NOSSA_EMPRESA", idNossaEmpresa);
    poe("CD_PERFIL_EFD", perfil);
    poe("CD_ATIVIDADE_EFD", QString::number(p.atividade));
    poe("ID_CONTABILISTA", chave(p.idContabilista));
    poe("ID_ESCRITORIO_CONTAB", chave(p.idEscritorio));
    poe("NO_IND_NAT_PJ", opcional(p.naturezaPJ));
    poe("NO_COD_INC_TRIB", opcional(p.incidenciaTributaria));
    poe("NO_IND_APRO_CRED", opcional(p.apropriacaoCreditos));
    poe("NO_COD_TIPO_CONT", opcional(p.tipoContribuicao));
    poe("NO_IND_REG_CUM", opcional(p.regimeCumulativo));
    poe("CD_CONTRIB_PREVIDENCIA", texto(p.codigoReceitaPrevidencia));
    poe("CD_INC_TRIB", p.incidenciaPrevidencia ? QVariant(QString::number(*p.incidenciaPrevidencia)) : QVariant());
    poe("VL_REC_TOT", platform::db::dec(p.receitaTotal.rounded(2)));
    poe("VL_REC_ATIV", platform::db::dec(p.receitaAtividade.rounded(2)));
    poe("VL_REC_DEMAIS_ATIV", platform::db::dec(p.receitaDemais.rounded(2)));
    poe("ST_BLOCO_K", p.blocoK ? QStringLiteral("S") : QStringLiteral("N"));
    poe("ST_BLOCO_H", p.blocoH ? QStringLiteral("S") : QStringLiteral("N"));
    poe("CD_CONTABIL_PROD_INVENT", texto(p.codigoContabilInventario));
    poe("NO_CAMPO_REG_M200", chave(p.campoM200));
    poe("CD_RECEITA_PIS", texto(p.receitaPIS));
    poe("CD_CONTRIBUICAO_SOCIAL_PIS", chave(p.contribuicaoSocialPIS));
    poe("NO_CAMPO_REG_M600", chave(p.campoM600));
    poe("CD_RECEITA_COFINS", texto(p.receitaCOFINS));
    poe("CD_CONTRIBUICAO_SOCIAL_COFINS", chave(p.contribuicaoSocialCOFINS));
    platform::db::exec(c.IBT_Gen, sql, valores);

    platform::db::exec(
        c.IBT_Gen,
        QStringLiteral("update tab_parametro set no_versao_sped = :fiscal, DT_ALT_INC_CTA = :data,"
                       " no_versao_sped_contrib = :contrib"),
        {{QStringLiteral("fiscal"), versoes.versaoFiscal > 0 ? QVariant(versoes.versaoFiscal) : QVariant()},
         {QStringLiteral("data"),
          versoes.alteracaoPlanoContas.isValid() ? QVariant(versoes.alteracaoPlanoContas) : QVariant()},
         {QStringLiteral("contrib"), versoes.versaoContribuicoes > 0 ? QVariant(versoes.versaoContribuicoes) : QVariant()}});
    if (responsavel) {
        auto textoOuNulo = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); };
        platform::db::exec(c.IBT_Gen,
                           QStringLiteral("update cad_pessoa set nm_pessoa_sintegra = :nome, ds_fone_sintegra = :fone"
                                          " where id_pessoa = :id"),
                           {{QStringLiteral("nome"), textoOuNulo(responsavel->nome)},
                            {QStringLiteral("fone"), textoOuNulo(responsavel->fone)},
                            {QStringLiteral("id"), idNossaEmpresa}});
    }
    c.IBT_Gen.commitWork();
}

}  // namespace people
