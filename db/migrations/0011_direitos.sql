-- Rights of the user groups: the catalogue of screens and of their buttons
-- and register operations, and the grants. A grant row lets a group use a
-- component; there are no denial rows, and group -1 holds every right
-- without any row. A group may open a screen when it holds a grant on at
-- least one of its components.
--
-- The catalogue registers itself while the maker's support user is logged
-- in; the rows it creates take negative keys (the smallest key minus one),
-- which set the delivered catalogue apart from rows a customer adds. The
-- tables are shared with the maker's other applications, told apart by
-- ID_APLICATIVO (this system is 1).

create table SIS_FORMULARIO (
    ID_FORM                         integer not null,
    -- the screen's component name without an instance suffix ("frmX_1" is "frmX")
    NM_FORM                         varchar(50),
    -- the screen's caption up to its first " -", without "&" and "'"
    DS_CAPTION                      varchar(100),
    ID_APLICATIVO                   integer,
    -- "S" when registration inserted or changed the row (for the maker's export)
    ST_MODIFICADO                   char(1),
    constraint PK_SIS_FORMULARIO primary key (ID_FORM)
);

create index IX_SIS_FORMULARIO_NM_FORM on SIS_FORMULARIO (NM_FORM, ID_APLICATIVO);

create table SIS_COMPONENTE (
    ID_COMPONENTE                   integer not null,
    ID_FORM                         integer,
    -- the button's component name, or the name of a register operation
    -- ("cpfIncluir", "cpfAlterar", "cpfExcluir", "cpfConsulta", "cpfExportaExcel")
    NM_COMPONENTE                   varchar(50),
    -- the kind of button ("TBitBtn", "TSpeedButton"), or the operation's name again
    NM_CLASSE                       varchar(30),
    -- the button's caption (its hint when the caption is empty or "...")
    DS_CAPTION                      varchar(100),
    -- "N" while a registration checks which buttons still exist
    ST_ATIVO                        char(1),
    ST_MODIFICADO                   char(1),
    constraint PK_SIS_COMPONENTE primary key (ID_COMPONENTE),
    constraint FK_SIS_COMPONENTE_FORM foreign key (ID_FORM) references SIS_FORMULARIO (ID_FORM)
);

create index IX_SIS_COMPONENTE_NM on SIS_COMPONENTE (NM_COMPONENTE);

create table SIS_EVENTO_AUTORIZADO (
    ID_EVENTO_AUTORIZADO            integer not null,
    ID_GR_USUARIO                   integer,
    ID_COMPONENTE                   integer,
    constraint PK_SIS_EVENTO_AUTORIZADO primary key (ID_EVENTO_AUTORIZADO),
    -- a button that still carries grants keeps its catalogue row
    constraint FK_SIS_EVENTO_AUTORIZADO_COMP foreign key (ID_COMPONENTE) references SIS_COMPONENTE (ID_COMPONENTE),
    -- the grants of a deleted group go with it, so a later group that takes
    -- the same key starts without rights
    constraint FK_SIS_EVENTO_AUTORIZADO_GRUPO foreign key (ID_GR_USUARIO) references SIS_GR_USUARIO (ID_GR_USUARIO)
        on delete cascade
);

create descending index IX_SIS_EVENTO_AUTORIZADO_DESC on SIS_EVENTO_AUTORIZADO (ID_EVENTO_AUTORIZADO);
